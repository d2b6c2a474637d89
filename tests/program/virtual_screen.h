// The real program on a screen of its own: a virtual X server, the game as a child process, the mouse moved by
// xdotool as a player's hand would, and the picture read back to see when the game has moved on.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace Testing {

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// A piece of the screen, one 0xRRGGBB value per pixel, row by row.
struct Picture {
    Rect area;
    std::vector<std::uint32_t> pixels;

    // The share of pixels, from 0 to 1, that differ from the other picture's by more than a faint flicker.
    double ChangedShare(const Picture& other) const;
    // The pixels of white text: true where every channel is near full.
    std::vector<bool> WhiteText() const;
    double MeanBrightness() const;
    // Writes the picture as a binary PPM file, for a look at what went wrong.
    void Save(const std::filesystem::path& file) const;
};

// How many pixels of `wanted` are missing from `seen`, two masks of the same area. Drifting fog behind white text can
// only add pixels to its mask; other digits, or text dimmed by a dialog, take some away.
int CountMissing(const std::vector<bool>& wanted, const std::vector<bool>& seen);
int CountSet(const std::vector<bool>& mask);

// A child process that is killed, if it still runs, when this goes.
class Child {
public:
    // Runs the program found on PATH (or at the path given). Empty when it cannot be started.
    static std::optional<Child> Start(const std::vector<std::string>& command, const std::vector<std::string>& env,
                                      const std::filesystem::path& log = {}, int passFd = -1);
    // Takes charge of a child that runs already.
    explicit Child(pid_t pid) : pid_(pid) {}
    Child(Child&& other) noexcept;
    Child& operator=(Child&& other) noexcept;
    ~Child();

    // The exit code, or empty while it runs after the time is up. A death by signal gives 128 + the signal.
    std::optional<int> Wait(std::chrono::milliseconds patience);
    pid_t Pid() const { return pid_; }

private:
    void Stop();

    pid_t pid_ = -1;
};

// Runs a command to its end and gives its standard output; empty when it failed or took longer than the patience.
std::optional<std::string> RunToEnd(const std::vector<std::string>& command, const std::vector<std::string>& env,
                                    std::chrono::milliseconds patience);

class VirtualScreen {
public:
    // Starts its own X server on the first free display. Check Error() before use.
    VirtualScreen(int width, int height);
    ~VirtualScreen();
    VirtualScreen(const VirtualScreen&) = delete;
    VirtualScreen& operator=(const VirtualScreen&) = delete;

    // Empty when the screen works; otherwise what is wrong.
    const std::string& Error() const { return error_; }
    // The environment for a program that should draw here.
    std::vector<std::string> Environment() const;

    Picture Grab(Rect area) const;

    // The game's window, waited for by xdotool; 0 when none appeared in time.
    unsigned long WaitForWindow(const std::string& title, std::chrono::seconds patience) const;
    // Runs xdotool with these arguments; false when it failed.
    bool Xdotool(const std::vector<std::string>& arguments) const;
    // Asks the window to close, as a window manager's close button does.
    void CloseWindow(unsigned long window) const;

private:
    std::optional<Child> server_;
    _XDisplay* display_ = nullptr;
    std::string name_;
    std::string error_;
};

// Calls `test` every `interval` until it gives true or the patience runs out; gives its last answer.
bool PollUntil(const std::function<bool()>& test, std::chrono::milliseconds patience,
               std::chrono::milliseconds interval = std::chrono::milliseconds(200));

}  // namespace Testing
