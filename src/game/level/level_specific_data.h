// The balance values of the level being played, and the difficulty that the player chose.
#pragma once

#include <array>
#include <string>

#include "core/ref.h"
#include "core/singleton.h"
#include "model/body_kind.h"
#include "model/characteristics.h"

class TiXmlElement;

namespace ObjectGenerator {

class LevelSpecificData : public virtual IUnknownObject, public SingletonBase<LevelSpecificData> {
public:
    enum LevelOfDifficulty : int { Easy = 0, Normal = 1, Hard = 2 };

    LevelSpecificData() { ResetMaxLevelsTowersValues(); }

    void ResetMaxLevelsTowersValues();
    // How many levels a body of the kind may have, from the table that `isGameMode` selects.
    int MaxLevel(EnumCBody kind) const { return (isGameMode ? maxLevelsGame : maxLevelsEditMode)[Index(kind)]; }

    // Scales the reward and the life of the first level only.
    void ModificateMonsterLevelDataAccordingToLevelSpecData(Model::MonsterLevelData& data) const;

    void SaveState(TiXmlElement* element) const;
    void RestoreState(const TiXmlElement* element);

    std::string DifficultyString() const { return DifficultyString(difficulty); }
    static std::string DifficultyString(LevelOfDifficulty value);

    int startGold = 0;
    int endOfWaveGold = 0;
    std::array<int, kBodyKindCount> maxLevelsGame;
    std::array<int, kBodyKindCount> maxLevelsEditMode;
    bool isGameMode = true;  // false while predefined or saved buildings are rebuilt
    float scoreCoefficient = 1;
    float goldCoefficient = 1;
    std::array<float, 3> difficultyFactors{1, 1, 1};  // on the life of monsters, by difficulty
    float waveGoldCoefficient = 1;
    LevelOfDifficulty difficulty = Normal;
};

}  // namespace ObjectGenerator
