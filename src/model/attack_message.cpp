/*
 * Fills a wave's help message from a JSON object, matching keys by name; a missing key or a value
 * of the wrong type leaves its field unchanged.
 */
#include "model/attack_message.h"

#include <cstring>

#include "core/fast_math.h"
#include "core/json.h"

namespace Level {

void AttackMessage::Parse(const json_value* message) {
    if (!message) return;
    for (const json_value& key : *message) {
        if (!key.name) continue;
        const bool isText = key.type == JSON_STRING;
        if (isText && std::strcmp(key.name, "AtlasId") == 0) {
            atlasId_ = key.string_value;
        } else if (isText && std::strcmp(key.name, "MapId") == 0) {
            mapId_ = key.string_value;
        } else if (isText && std::strcmp(key.name, "Text") == 0) {
            text_ = key.string_value;
        } else if (std::strcmp(key.name, "TimeOffset") == 0) {
            // A number written as text, such as "500", matches neither type, so the offset stays
            // as it was.
            if (key.type == JSON_INT) timeOffset_ = key.int_value;
            if (key.type == JSON_FLOAT) timeOffset_ = TruncateToInt(key.float_value);
        }
    }
}

}  // namespace Level
