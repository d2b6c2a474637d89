/*
 * Formats a message into a stack buffer that holds 1023 characters, trims line breaks from both
 * ends and passes it to the installed sink, or to standard error without one.
 */
#include "core/log.h"

#include <cstdarg>
#include <cstdio>
#include <utility>

namespace {

// Entries quote outside data, which can be of any length.
constexpr size_t kLongestEntry = 1024;

std::function<void(std::string_view)> logSink;

}  // namespace

void Log(const char* format, ...) {
    char text[kLongestEntry];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);

    std::string_view entry = text;
    while (entry.starts_with('\n')) entry.remove_prefix(1);
    while (entry.ends_with('\n')) entry.remove_suffix(1);

    if (logSink) {
        // The view points into this frame, so a sink that keeps the text must copy it.
        logSink(entry);
    } else {
        std::fprintf(stderr, "%.*s\n", static_cast<int>(entry.size()), entry.data());
    }
}

void SetLogSink(std::function<void(std::string_view)> sink) { logSink = std::move(sink); }
