/*
 * Starts a program with its output discarded and its error stream sent to a log, waits for it, and
 * turns a failure into a BakeError that quotes the log.
 */
#include "bake/pipeline/tool.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace Bake {

void RunTool(const Path& source, std::vector<std::string> command) {
    std::vector<char*> arguments;
    // The pointers reach into the strings of command, which must not change before the spawn.
    // posix_spawnp finds the end of the list by the null pointer.
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const ScratchFolder scratch;
    const Path log = scratch / "log";
    posix_spawn_file_actions_t streams;
    posix_spawn_file_actions_init(&streams);
    posix_spawn_file_actions_addopen(&streams, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&streams, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &streams, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&streams);
    if (error != 0) throw BakeError(source, "cannot run " + command[0] + ": " + std::generic_category().message(error));

    int status = 0;
    // A signal can interrupt the wait while the child still runs, hence another try on EINTR.
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) throw BakeError(source, "lost track of " + command[0]);
    }
    // A program killed by a signal has no exit status and counts as failed.
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return;
    std::string complaint = ReadFile(log);
    std::ranges::replace(complaint, '\n', ' ');
    throw BakeError(source, command[0] + " failed: " + complaint);
}

}  // namespace Bake
