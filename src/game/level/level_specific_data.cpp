/*
 * Applies the level's balance to a monster's first level, and writes and reads the chosen
 * difficulty as an XML attribute. The scaling uses the coefficients and the difficulty as they
 * stand at the call, so they must be set first. It overwrites the data it is given, so scaling the
 * same object twice compounds the factors.
 */
#include "game/level/level_specific_data.h"

#include <tinyxml.h>

#include <algorithm>

#include "core/fast_math.h"
#include "platform/device.h"

namespace ObjectGenerator {

namespace {

constexpr char kDifficultyAttribute[] = "Difficulty";

// Rounded half away from zero, and never below 1.
int AtLeastOne(float value) { return std::max(1, RoundHalfAway(value)); }

}  // namespace

void LevelSpecificData::ResetMaxLevelsTowersValues() {
    maxLevelsGame.fill(1);
    maxLevelsEditMode.fill(1);
}

void LevelSpecificData::ModificateMonsterLevelDataAccordingToLevelSpecData(Model::MonsterLevelData& data) const {
    Model::MonsterCharacteristic& first = data.levels[0];
    // The products are taken one by one in single precision, in this order.
    float reward = goldCoefficient * static_cast<float>(first.reward);
    // A reward of 10 with coefficients 1.5 and 0.5 becomes 15, then 7.5, and is stored as 8.
    reward = reward * waveGoldCoefficient;
    first.reward = AtLeastOne(reward);

    // The range check keeps a difficulty outside the enum, which the cast in RestoreState lets
    // through, from indexing past the array; life then keeps a factor of 1.
    float factor = difficulty >= Easy && difficulty <= Hard ? difficultyFactors[difficulty] : 1.0f;
    if (DeviceManager::IsAndroid()) factor = factor * 1.05f;
    const float life = factor * static_cast<float>(first.life);
    first.life = first.maxLife = AtLeastOne(life);
}

void LevelSpecificData::SaveState(TiXmlElement* element) const {
    element->SetAttribute(kDifficultyAttribute, static_cast<int>(difficulty));
}

void LevelSpecificData::RestoreState(const TiXmlElement* element) {
    int value = Normal;
    if (element->QueryIntAttribute(kDifficultyAttribute, &value) != TIXML_SUCCESS) value = Normal;
    difficulty = static_cast<LevelOfDifficulty>(value);
}

std::string LevelSpecificData::DifficultyString(LevelOfDifficulty value) {
    switch (value) {
    case Easy: return "Easy";
    case Normal: return "Normal";
    case Hard: return "Hard";
    }
    return "Not set";
}

}  // namespace ObjectGenerator
