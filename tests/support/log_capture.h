// Collects the game's log for as long as it lives.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "core/log.h"

namespace Testing {

class LogCapture {
public:
    LogCapture() {
        SetLogSink([this](std::string_view entry) { lines.emplace_back(entry); });
    }
    ~LogCapture() { SetLogSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many lines hold `text`.
    int Count(std::string_view text) const {
        const auto matches = [text](const std::string& line) { return line.find(text) != line.npos; };
        return static_cast<int>(std::ranges::count_if(lines, matches));
    }

    std::vector<std::string> lines;
};

}  // namespace Testing
