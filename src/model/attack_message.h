// A help message of a wave: a picture from a user-interface atlas, a text, and the time at which it is due.
#pragma once

#include <string>

struct json_value;

namespace Level {

class AttackMessage {
public:
    // Takes "AtlasId", "MapId", "Text" and "TimeOffset" from an object of the attack data; all are optional.
    void Parse(const json_value* message);

    const std::string& AtlasId() const { return atlasId_; }
    const std::string& MapId() const { return mapId_; }
    const std::string& Text() const { return text_; }
    // Milliseconds after the first update of the wave.
    int TimeOffset() const { return timeOffset_; }

private:
    std::string atlasId_;
    std::string mapId_;
    std::string text_;
    int timeOffset_ = 0;
};

}  // namespace Level
