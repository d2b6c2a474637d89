/*
 * Starts an X server as a child process, talks to it through Xlib and through xdotool, and turns
 * areas of its screen into pixel vectors that can be compared. The VirtualScreen constructor must
 * learn the display number from the server before it can connect, and Environment() hands the same
 * number to the programs that should draw there. A Child owns one process id and reaps it in Wait,
 * on which both Stop and RunToEnd rely. Trouble with processes or the display is reported through
 * empty optionals, zero, false or error_. Time limits use the steady clock, so a change of the
 * system time does not move them.
 */
#include "virtual_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <thread>
#include <utility>

extern char** environ;

namespace Testing {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Gives an int so that two channels can be subtracted without wrapping. For 0x123456 a shift of 16
// gives 0x12 (red), 8 gives 0x34 (green) and 0 gives 0x56 (blue).
int Channel(std::uint32_t pixel, int shift) { return static_cast<int>((pixel >> shift) & 0xff); }

// Builds the null-terminated array that posix_spawnp expects for arguments and environment. The
// pointers lead into the strings of `texts`, which must stay alive and unchanged while the array
// is in use.
std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

std::vector<std::string> InheritedEnvironment() {
    std::vector<std::string> env;
    for (char** entry = environ; *entry; ++entry) env.emplace_back(*entry);
    return env;
}

}  // namespace

double Picture::ChangedShare(const Picture& other) const {
    constexpr int kFlicker = 48;
    // Pictures that cannot be compared count as wholly changed. That includes an empty one, which
    // Grab returns when it gets no image.
    if (pixels.empty() || pixels.size() != other.pixels.size()) return 1;
    size_t changed = 0;
    for (size_t i = 0; i < pixels.size(); ++i) {
        for (int shift : {0, 8, 16}) {
            // A difference of exactly 48 is still flicker: 100 against 148 is unchanged, 100
            // against 149 is changed.
            if (std::abs(Channel(pixels[i], shift) - Channel(other.pixels[i], shift)) > kFlicker) {
                ++changed;
                // One differing channel is enough; going on could count the pixel up to three
                // times and push the share above 1.
                break;
            }
        }
    }
    return static_cast<double>(changed) / static_cast<double>(pixels.size());
}

std::vector<bool> Picture::WhiteText() const {
    constexpr int kNearFull = 225;
    std::vector<bool> mask;
    for (std::uint32_t pixel : pixels) {
        mask.push_back(Channel(pixel, 0) >= kNearFull && Channel(pixel, 8) >= kNearFull &&
                       Channel(pixel, 16) >= kNearFull);
    }
    return mask;
}

double Picture::MeanBrightness() const {
    if (pixels.empty()) return 0;
    double sum = 0;
    for (std::uint32_t pixel : pixels) sum += (Channel(pixel, 0) + Channel(pixel, 8) + Channel(pixel, 16)) / 3.0;
    return sum / static_cast<double>(pixels.size());
}

void Picture::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary);
    out << "P6\n" << area.width << ' ' << area.height << "\n255\n";
    for (std::uint32_t pixel : pixels) {
        // The P6 format wants red first, so the shifts run from high to low.
        for (int shift : {16, 8, 0}) out.put(static_cast<char>(Channel(pixel, shift)));
    }
}

int CountMissing(const std::vector<bool>& wanted, const std::vector<bool>& seen) {
    // Masks of different sizes have no pixels in common to compare, so everything wanted counts as
    // missing.
    if (wanted.size() != seen.size()) return CountSet(wanted);
    int count = 0;
    for (size_t i = 0; i < wanted.size(); ++i) count += wanted[i] && !seen[i];
    return count;
}

int CountSet(const std::vector<bool>& mask) { return static_cast<int>(std::count(mask.begin(), mask.end(), true)); }

// The command must hold at least the program, as its first entry is what gets started. Both lists
// are copied because posix_spawnp takes pointers to non-const characters.
std::optional<Child> Child::Start(const std::vector<std::string>& command, const std::vector<std::string>& env,
                                  const std::filesystem::path& log, int passFd) {
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = env;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!log.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // File actions run in the order they were added, so stdout is the log by now. Sharing one
        // open file keeps the two streams from overwriting each other.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    }
    // The child sees the descriptor as number 3; dup2 drops the close-on-exec flag of the copy.
    if (passFd >= 0) posix_spawn_file_actions_adddup2(&actions, passFd, 3);
    pid_t pid = -1;
    // The result is an error number, with 0 for success. The temporary pointer arrays live until
    // the end of this statement, which covers the call.
    const int failed = posix_spawnp(&pid, arguments.front().c_str(), &actions, nullptr, Pointers(arguments).data(),
                                    Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed) return std::nullopt;
    return Child(pid);
}

// The source is left with -1, so its destructor finds nothing to stop. Start depends on this when
// its temporary Child is moved into the optional.
Child::Child(Child&& other) noexcept : pid_(std::exchange(other.pid_, -1)) {}

Child& Child::operator=(Child&& other) noexcept {
    Stop();
    pid_ = std::exchange(other.pid_, -1);
    return *this;
}

Child::~Child() { Stop(); }

void Child::Stop() {
    // kill treats 0 and negative ids as process groups or as all reachable processes, so such an
    // id must not get past here.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // SIGTERM leaves the program 5 seconds to end by itself. After SIGKILL the second Wait still
    // has to collect the dead process, or it would stay as a zombie.
    if (!Wait(5s)) {
        kill(pid_, SIGKILL);
        Wait(5s);
    }
}

std::optional<int> Child::Wait(std::chrono::milliseconds patience) {
    if (pid_ <= 0) return std::nullopt;
    const auto end = Clock::now() + patience;
    for (;;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            // Once reaped, the id may be given to another process, so it is forgotten here. A
            // later Wait therefore returns empty, and the exit code can be fetched just once.
            pid_ = -1;
            return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        }
        // The clock is checked after waitpid, so even a patience of zero notices a child that has
        // already ended.
        if (Clock::now() >= end) return std::nullopt;
        std::this_thread::sleep_for(20ms);
    }
}

std::optional<std::string> RunToEnd(const std::vector<std::string>& command, const std::vector<std::string>& env,
                                    std::chrono::milliseconds patience) {
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0) return std::nullopt;
    std::vector<std::string> arguments = command;
    std::vector<std::string> environment = env;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, arguments.front().c_str(), &actions, nullptr, Pointers(arguments).data(),
                                    Pointers(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process holds a write end, read would not report the end of the output.
    close(output[1]);
    if (failed) {
        close(output[0]);
        return std::nullopt;
    }
    Child child(pid);
    std::string text;
    const auto end = Clock::now() + patience;
    // One deadline covers the whole reading: each poll gets just the time that is left, so a slow
    // trickle of output cannot extend it.
    for (pollfd wait{.fd = output[0], .events = POLLIN};;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
        if (left <= 0 || poll(&wait, 1, static_cast<int>(left)) <= 0) break;
        char buffer[256];
        const ssize_t got = read(output[0], buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<size_t>(got));
    }
    close(output[0]);
    const std::optional<int> code =
        child.Wait(std::max(std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()), 100ms));
    // An empty optional also differs from 0, so a timeout and a failing exit code both end here. A
    // child still running is stopped by its destructor.
    if (code != 0) return std::nullopt;
    return text;
}

VirtualScreen::VirtualScreen(int width, int height) {
    int ready[2];
    if (pipe2(ready, O_CLOEXEC) != 0) {
        error_ = "no pipe";
        return;
    }
    // The server names the display it found free on the descriptor, once it accepts clients.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    server_ = Child::Start({"Xvfb", "-displayfd", "3", "-screen", "0", screen, "-nolisten", "tcp"},
                           InheritedEnvironment(), "/dev/null", ready[1]);
    // With this copy closed, a server that dies early ends the loop below through end of file
    // instead of the timeout.
    close(ready[1]);
    if (!server_) {
        close(ready[0]);
        error_ = "Xvfb cannot be started: install it (scripts/packages.txt)";
        return;
    }
    std::string number;
    // Reads byte by byte up to the newline; the 20 seconds apply to each byte, not to the whole
    // number.
    for (pollfd wait{.fd = ready[0], .events = POLLIN}; poll(&wait, 1, 20000) > 0;) {
        char c = 0;
        if (read(ready[0], &c, 1) != 1 || c == '\n') break;
        number += c;
    }
    close(ready[0]);
    if (number.empty()) {
        error_ = "Xvfb named no display";
        return;
    }
    name_ = ":" + number;
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) error_ = "cannot reach the X server on " + name_;
}

VirtualScreen::~VirtualScreen() {
    // Members are destroyed after this body, so the server still runs while the connection closes.
    if (display_) XCloseDisplay(display_);
}

std::vector<std::string> VirtualScreen::Environment() const {
    std::vector<std::string> env;
    for (std::string& text : InheritedEnvironment()) {
        // Another display, or a video driver chosen elsewhere, would take the game off this screen.
        if (text.starts_with("DISPLAY=") || text.starts_with("WAYLAND_DISPLAY=") ||
            text.starts_with("SDL_VIDEODRIVER=")) {
            continue;
        }
        env.push_back(std::move(text));
    }
    env.push_back("DISPLAY=" + name_);
    return env;
}

Picture VirtualScreen::Grab(Rect area) const {
    Picture picture{.area = area};
    // The area must lie within the root window, since X answers a rectangle reaching outside with
    // an error.
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), area.x, area.y, static_cast<unsigned>(area.width),
                              static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!image) return picture;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            picture.pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xffffff));
        }
    }
    XDestroyImage(image);
    return picture;
}

unsigned long VirtualScreen::WaitForWindow(const std::string& title, std::chrono::seconds patience) const {
    // The title becomes a regular expression anchored at both ends, so special characters in it
    // keep their meaning there.
    const auto found = RunToEnd({"xdotool", "search", "--sync", "--onlyvisible", "--name", "^" + title + "$"},
                                Environment(), patience);
    // xdotool prints one id per line and strtoul stops at the line break, so the first match is
    // taken.
    return found && !found->empty() ? std::strtoul(found->c_str(), nullptr, 10) : 0;
}

bool VirtualScreen::Xdotool(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return RunToEnd(command, Environment(), 10s).has_value();
}

void VirtualScreen::CloseWindow(unsigned long window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the message goes to the client that created the window; the flush
    // then sends it without waiting for later requests.
    XSendEvent(display_, window, False, NoEventMask, &event);
    XFlush(display_);
}

bool PollUntil(const std::function<bool()>& test, std::chrono::milliseconds patience,
               std::chrono::milliseconds interval) {
    const auto end = Clock::now() + patience;
    for (;;) {
        if (test()) return true;
        // The test runs before the clock is checked, so it is called at least once, and once more
        // after a sleep that crosses the deadline.
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(interval);
    }
}

}  // namespace Testing
