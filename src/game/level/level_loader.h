// Turns a level's folder into a running level: its balance values and building lists, its waves, the bodies to keep
// loaded, the map, ground, gate and camera of its general data, and its predefined buildings.
#pragma once

#include <string>

#include "core/ref.h"
#include "model/body_kind.h"
#include "model/game_event_args.h"

struct json_value;

namespace Model {
class BasePropertyProcessor;
}

namespace Level {

class LevelEnemyGenerator;

// The buildings that the level offers to the player, and those that its saved or predefined buildings may use.
class BuildingLoaded : public virtual IUnknownObject {
public:
    // Reads the three lists of "buildingData.json" into the level's allowed tower levels and the preload list.
    void ParseAndLoad(const json_value* root);
    void ParseList(const json_value* list, Model::EventArgLoadedLevel* target, bool editMode, bool withLevels);

    // Posts GameEventLoadedLevel with the list of the game.
    void Notify();
    void NotifyAfterEditMode();
    void LoadItem(ObjectGenerator::EnumCBody) {}
    void Unload() {}

    const Model::EventArgLoadedLevel& GameList() const { return gameList_; }
    const Model::EventArgLoadedLevel& EditModeList() const { return editModeList_; }

private:
    Model::EventArgLoadedLevel gameList_;
    Model::EventArgLoadedLevel editModeList_;
};

class LevelLoader : public virtual IUnknownObject {
public:
    LevelLoader();
    ~LevelLoader() override;

    // `properties` may be null; attackIdProperty and skipPredefinedObjectsProperty are read from it. False, after a
    // log line naming the file, when a required file is missing, short or malformed.
    bool LoadLevelFromFile(const std::string& folder, Model::BasePropertyProcessor* properties);
    // Reads the building and attack data of the level last loaded anew and rebuilds its predefined buildings. The
    // session has reset the world, the renderer and the mediator first.
    bool RestartLevel();

    bool LoadElementStatic(const std::string& path, std::string& generalFolder, Model::BasePropertyProcessor& bag);
    bool ParseStaticElement(const json_value* root, std::string& generalFolder, Model::BasePropertyProcessor& bag);
    // Empty when the file cannot be read.
    AutoRef<LevelEnemyGenerator> LoadElementAttack(const std::string& path);
    AutoRef<LevelEnemyGenerator> ParseAttackElement(const json_value* root);
    bool LoadLevelGeneralData(const std::string& generalFolder, Model::BasePropertyProcessor* bag);
    // A missing file is no error: nothing is created.
    void LoadPredefinedObjects(const std::string& path);
    void SavePredefinedObjects(const std::string& path);
    void SaveLevels();
    void LoadEffects(const std::string& path);
    void Unload();

    BuildingLoaded& Buildings() const { return *buildings_; }

private:
    void OnStartAttack(IUnknownObject* sender, Model::EventArg* arg);

    AutoRef<BuildingLoaded> buildings_;
    std::string attackDataPath_;
    std::string buildingDataPath_;
    std::string objectMetadataPath_;
};

}  // namespace Level
