// What a level button or a difficulty button stands for.
#pragma once

#include <string>

#include "game/level/level_specific_data.h"
#include "ui/control_element.h"

namespace UserInterface {

struct TagLevel : ITag {
    using Difficulty = ObjectGenerator::LevelSpecificData::LevelOfDifficulty;

    explicit TagLevel(std::string id, Difficulty level = Difficulty::Normal)
        : levelId(std::move(id)), difficulty(level) {}

    // Empty for a null control, or one without such a tag.
    static AutoRef<TagLevel> Of(const ControlElement* control) {
        return control ? DynamicAutoRef<TagLevel>::cast(control->GetTag()) : nullptr;
    }

    std::string levelId;
    Difficulty difficulty;
};

}  // namespace UserInterface
