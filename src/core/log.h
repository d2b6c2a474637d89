// The game's diagnostics: one line for each thing that went wrong, on standard error.
#pragma once

#include <functional>
#include <string_view>

// Formats like printf. Line breaks around the text are dropped, so that every call gives one entry.
[[gnu::format(printf, 1, 2)]] void Log(const char* format, ...);

// Sends the entries to `sink` instead; an empty sink restores standard error.
void SetLogSink(std::function<void(std::string_view entry)> sink);
