/*
 * Feeds level descriptions to the level loader and checks what reaches the rest of the game: the
 * balance values, the list of offered buildings, the names to preload and the log lines of
 * failures. The first fixture parses JSON text directly or from files in a test asset folder,
 * while the second one, built on a world, saves and loads predefined objects as XML. The loader
 * writes into singletons, so each fixture sets these up for one test and takes them down again.
 */
#include "game/level/level_loader.h"

#include <gmock/gmock.h>

#include "core/json.h"
#include "core/property_bag.h"
#include "game/field/camera.h"
#include "game/level/level_specific_data.h"
#include "game/level/preload_archive_manager.h"
#include "game/world/world_fixture.h"
#include "model/game_event.h"
#include "model/properties.h"
#include "platform/config_manager.h"
#include "support/platform_fixture.h"

namespace {

using ObjectGenerator::EnumCBody;
using ObjectGenerator::Index;
using testing::ElementsAre;

// The lists hold one entry for each rule: a kind named twice with different levels, a level of 0,
// a fence with more levels than it can have, and two names that must be rejected.
constexpr char kBuildingData[] = R"({
    "folderForGeneralData": "Meadow",
    "ScoreCoefficient": 1.5, "GoldCoefficient": 2,
    "DifficultyLevel1": 0.8, "DifficultyLevel2": 1, "DifficultyLevel3": 1.25,
    "numberOfDefenders": 3, "StartGold": 800, "CostOfEndOfAttack": 100,
    "ListOfGameObject": [{"type": "OrcWarrior"}, {"type": "TowerFire"}],
    "ListOfGameAndUIObject": [{"type": "TowerArcher", "maxLevel": 2}, {"type": "TowerArcher", "maxLevel": 3},
                              {"type": "TowerCrossbow", "maxLevel": 0}, {"type": "FenceWood", "maxLevel": 3},
                              {"type": "Goblin", "maxLevel": 2}, {"type": "Tower"}],
    "ListOfGameAndUIObjectEditMode": [{"type": "TowerDecelerate", "maxLevel": 3}]
})";

class LevelData : public Testing::PlatformTest {
protected:
    LevelData() {
        ConfigManager::Initialize();
        ObjectGenerator::LevelSpecificData::Initialize();
        Level::PreloadArchiveManager::Initialize();
        loader = MakeRef<Level::LevelLoader>();
    }
    ~LevelData() override {
        // The loader goes first, so that the managers it works with still exist while it is
        // released.
        loader.Reset();
        Level::PreloadArchiveManager::Terminate();
        ObjectGenerator::LevelSpecificData::Terminate();
    }

    // The document ends with this call, so tests read the outcome from balance(), generalFolder
    // and bag. The EXPECT tells a typing error in the JSON apart from a refusal by the loader,
    // which is the returned value.
    bool Parse(const std::string& json) {
        JsonDocument document;
        EXPECT_TRUE(document.parseFromData(json.data(), static_cast<long>(json.size())));
        return loader->ParseStaticElement(document.root(), generalFolder, bag);
    }
    ObjectGenerator::LevelSpecificData& balance() { return *ObjectGenerator::LevelSpecificData::Instance(); }

    AutoRef<Level::LevelLoader> loader;
    std::string generalFolder;
    Model::BasePropertyProcessor bag{4};
};

TEST_F(LevelData, TheBuildingDataSetsTheBalanceAndTheGeneralFolder) {
    ASSERT_TRUE(Parse(kBuildingData));
    EXPECT_FLOAT_EQ(balance().scoreCoefficient, 1.5f);
    EXPECT_FLOAT_EQ(balance().goldCoefficient, 2.0f);
    // The factors are stored from index 0, so index 2 holds DifficultyLevel3.
    EXPECT_FLOAT_EQ(balance().difficultyFactors[2], 1.25f);
    EXPECT_EQ(balance().startGold, 800);
    EXPECT_EQ(balance().endOfWaveGold, 100);
    int defenders = 0;
    EXPECT_TRUE(bag.GetIntProperty(numberOfDefendersProperty, defenders));
    EXPECT_EQ(defenders, 3);
    // The file gives only the bare name, and the loader builds the full folder path around it,
    // with a closing separator.
    EXPECT_EQ(generalFolder, "Levels\\GeneralData\\Lite\\Meadow\\");
}

TEST_F(LevelData, TheListsOfferTowersInOrderAndRaiseTheirAllowedLevels) {
    ASSERT_TRUE(Parse(kBuildingData));
    // The order of the file is kept and a repeated kind stays in twice, while the two rejected
    // names are left out and logged once each.
    EXPECT_THAT(loader->Buildings().GameList().kinds, ElementsAre(EnumCBody::TowerArcher, EnumCBody::TowerArcher,
                                                                  EnumCBody::TowerCrossbow, EnumCBody::FenceWood));
    EXPECT_EQ(log.Count("\"Goblin\" is not a kind the level may name"), 1);
    EXPECT_EQ(log.Count("\"Tower\" is not a kind"), 1);

    const auto& game = balance().maxLevelsGame;
    EXPECT_EQ(game[Index(EnumCBody::TowerArcher)], 3) << "the larger of two entries";
    EXPECT_EQ(game[Index(EnumCBody::TowerCrossbow)], 1) << "0 counts as 1";
    EXPECT_EQ(game[Index(EnumCBody::FenceWood)], 1) << "a fence has no levels";
    EXPECT_EQ(game[Index(EnumCBody::TowerFire)], 1) << "only preloaded";
    EXPECT_EQ(game[Index(EnumCBody::TowerDecelerate)], 1);
    // The edit mode has its own table of levels: the 3 for TowerDecelerate appears here and leaves
    // the game table at 1, and the archer's 3 stays out of this one.
    EXPECT_EQ(balance().maxLevelsEditMode[Index(EnumCBody::TowerDecelerate)], 3);
    EXPECT_EQ(balance().maxLevelsEditMode[Index(EnumCBody::TowerArcher)], 1);

    // All three lists feed the preloading in the order they are read, each name once: seven
    // accepted entries give six names because TowerArcher comes twice.
    EXPECT_THAT(Level::PreloadArchiveManager::Instance()->ToLoad(),
                ElementsAre("OrcWarrior", "TowerFire", "TowerArcher", "TowerCrossbow", "FenceWood", "TowerDecelerate"));
}

// The second level does not name the archer, so its limit must fall from 3 back to 1, and the
// offered list must be replaced and not extended.
TEST_F(LevelData, ANewParseForgetsTheLevelsOfTheLastOne) {
    ASSERT_TRUE(Parse(kBuildingData));
    ASSERT_TRUE(Parse(R"({"folderForGeneralData": "Snow", "ScoreCoefficient": 1, "GoldCoefficient": 1,
        "DifficultyLevel1": 1, "DifficultyLevel2": 1, "DifficultyLevel3": 1, "numberOfDefenders": 0,
        "StartGold": 5, "CostOfEndOfAttack": 5, "ListOfGameObject": [],
        "ListOfGameAndUIObject": [{"type": "TowerFire", "maxLevel": 2}], "ListOfGameAndUIObjectEditMode": []})"));
    EXPECT_EQ(balance().maxLevelsGame[Index(EnumCBody::TowerArcher)], 1);
    EXPECT_EQ(balance().maxLevelsGame[Index(EnumCBody::TowerFire)], 2);
    EXPECT_THAT(loader->Buildings().GameList().kinds, ElementsAre(EnumCBody::TowerFire));
}

TEST_F(LevelData, AMissingKeyFailsTheLoadWithOneLineAndChangesNothing) {
    std::string incomplete = kBuildingData;
    incomplete.erase(incomplete.find(R"("StartGold": 800,)"), std::strlen(R"("StartGold": 800,)"));
    EXPECT_FALSE(Parse(incomplete));
    EXPECT_EQ(log.Count("no valid \"StartGold\""), 1);
    EXPECT_EQ(balance().startGold, 0);
    // ScoreCoefficient is present and valid in this text, yet its 1.5 is not taken over. The
    // loader may store values only once every required key has been read, or a failed load would
    // leave a mixed balance.
    EXPECT_FLOAT_EQ(balance().scoreCoefficient, 1.0f);
    EXPECT_TRUE(generalFolder.empty());
}

TEST_F(LevelData, MissingOrBrokenFilesFailTheirStepWithALineNamingThem) {
    EXPECT_FALSE(loader->LoadElementStatic("Levels\\SpecificLevel\\S\\L\\buildingData.json", generalFolder, bag));
    EXPECT_EQ(log.Count("buildingData.json"), 1);
    // The brackets are never closed, so this text fails in the JSON parser. The next one is valid
    // JSON but lacks the "List" key, and both must give a null result and one line each.
    assets.Write("Levels/SpecificLevel/S/L/attackData.json", R"({"List": [{"List": [)");
    EXPECT_EQ(loader->LoadElementAttack("Levels\\SpecificLevel\\S\\L\\attackData.json"), nullptr);
    assets.Write("Levels/SpecificLevel/S/L/attackData.json", R"({"Waves": []})");
    EXPECT_EQ(loader->LoadElementAttack("Levels\\SpecificLevel\\S\\L\\attackData.json"), nullptr);
    EXPECT_EQ(log.Count("attackData.json"), 2);
}

TEST_F(LevelData, ALevelWithoutItsMapDoesNotLoadAndSaysWhichFileIsMissing) {
    Camera::Initialize();
    // Only lines from the load itself should be counted below.
    log.lines.clear();
    assets.Write("Levels/SpecificLevel/S/L/buildingData.json", kBuildingData);
    assets.Write("Levels/SpecificLevel/S/L/attackData.json", R"({"List": []})");
    EXPECT_FALSE(loader->LoadLevelFromFile("Levels\\SpecificLevel\\S\\L\\", nullptr));
    // The folder name comes from the building data, so finding it in the log shows that this file
    // was read before the load stopped at the map.
    EXPECT_EQ(log.Count("Meadow"), 1);
    EXPECT_EQ(log.Count("output_phys.txt"), 1);
    Camera::Terminate();
}

TEST_F(LevelData, NothingRestartsBeforeALevelHasLoaded) {
    EXPECT_FALSE(loader->RestartLevel());
    EXPECT_EQ(log.lines.size(), 1u);
}

TEST_F(LevelData, TheOfferedBuildingsAreAnnounced) {
    struct Listener : IUnknownObject {
        // A call without an argument leaves the kinds as they were.
        void OnLoaded(IUnknownObject*, Model::EventArgLoadedLevel* arg) { kinds = arg ? arg->kinds : kinds; }
        std::vector<EnumCBody> kinds;
    };
    auto listener = MakeRef<Listener>();
    // The listener has to be registered before Notify() is called, and the local reference keeps
    // it alive until then. The four kinds are the game list, with the archer counted twice.
    ObserveGameEvent(GameEventLoadedLevel, listener.Get(), &Listener::OnLoaded);
    ASSERT_TRUE(Parse(kBuildingData));
    loader->Buildings().Notify();
    EXPECT_EQ(listener->kinds.size(), 4u);
}

}  // namespace

namespace Testing {
namespace {

// The loader is a member, so it is made before the constructor body initialises the level data and
// released after the destructor body has terminated it.
class PredefinedObjects : public WorldTest {
protected:
    PredefinedObjects() { ObjectGenerator::LevelSpecificData::Initialize(); }
    ~PredefinedObjects() override { ObjectGenerator::LevelSpecificData::Terminate(); }

    AutoRef<Level::LevelLoader> loader = MakeRef<Level::LevelLoader>();
};

TEST_F(PredefinedObjects, AreWrittenAsAStateAndReadBackAsBuildingsOfTheEditMode) {
    const std::string path = (userFiles.Path() / "objectmetadata.xml").string();
    loader->SavePredefinedObjects(path);
    const std::string written = userFiles.Read("objectmetadata.xml");
    EXPECT_NE(written.find("<State AppVersion="), std::string::npos) << written;
    EXPECT_NE(written.find("<Buildings>"), std::string::npos);

    // The unknown kind serves as a probe: its complaint can come only from the code that reads
    // saved towers, so it proves that the file got that far without needing a real tower.
    userFiles.Write("objectmetadata.xml",
                    "<State><World><Buildings><Towers><Tower Type='Goblin'/></Towers></Buildings></World></State>");
    loader->LoadPredefinedObjects(path);
    EXPECT_EQ(log.Count("saved towers hold a body of unknown kind \"Goblin\""), 1) << "the world read the buildings";
    // Loading must leave the game in game mode and no longer marked as loading, even though an
    // entry was rejected.
    EXPECT_TRUE(ObjectGenerator::LevelSpecificData::Instance()->isGameMode);
    EXPECT_FALSE(ConfigManager::Instance()->levelLoading);

    log.lines.clear();
    loader->LoadPredefinedObjects((userFiles.Path() / "absent.xml").string());
    EXPECT_TRUE(log.lines.empty()) << "a level without predefined buildings is normal";
}

}  // namespace
}  // namespace Testing
