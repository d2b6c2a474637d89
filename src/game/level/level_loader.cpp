/*
 * Loads a level in stages: the building data gives the balance values, the lists of kinds and the
 * folder of the general data; the attack data gives the wave generator; then come camera, map and
 * world, and last the predefined objects and effects. LoadLevelFromFile runs all of it and
 * remembers the paths, which RestartLevel uses to repeat the stages that depend on the level's own
 * files. Singletons that do not exist are skipped, while a file that fails to load in the stages
 * before the predefined objects ends the load with false.
 */
#include "game/level/level_loader.h"

#include <tinyxml.h>

#include <algorithm>
#include <cstring>

#include "core/json.h"
#include "core/log.h"
#include "core/property_bag.h"
#include "core/scope_guard.h"
#include "game/field/camera.h"
#include "game/level/level_enemy_generator.h"
#include "game/level/level_specific_data.h"
#include "game/level/preload_archive_manager.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "model/properties.h"
#include "platform/config_manager.h"
#include "platform/crypto_service.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/image_manager.h"
#include "platform/xml_building.h"
#include "render/isometry_graphic_engine.h"
#include "render/sprite/image_format.h"

namespace Level {

namespace {

using ObjectGenerator::EnumCBody;
using ObjectGenerator::LevelSpecificData;

constexpr char kBuildingDataFile[] = "buildingData.json";
constexpr char kAttackDataFile[] = "attackData.json";
constexpr char kObjectMetadataFile[] = "objectmetadata.xml";
constexpr char kGeneralDataRoot[] = "Levels\\GeneralData\\Lite\\";
constexpr char kCameraFile[] = "output_phys.txt";
constexpr char kMapFile[] = "map";

// The building lists: the kinds to keep loaded, those offered to the player, and those of predefined buildings.
constexpr char kPreloadList[] = "ListOfGameObject";
constexpr char kGameList[] = "ListOfGameAndUIObject";
constexpr char kEditModeList[] = "ListOfGameAndUIObjectEditMode";

// Every key of the building data must be there; the values are taken only once all of them are.
struct BuildingData {
    // A bare pointer to text owned elsewhere. ParseStaticElement copies it into a string while the
    // JSON document is still open.
    const char* folder = nullptr;
    float scoreCoefficient = 1;
    float goldCoefficient = 1;
    float difficultyFactors[3] = {1, 1, 1};
    int numberOfDefenders = 0;
    int startGold = 0;
    int endOfWaveGold = 0;
};

std::optional<BuildingData> ReadBuildingData(const json_value* root, const std::string& path) {
    if (!root || root->type != JSON_OBJECT) {
        Log("%s: not a JSON object", path.c_str());
        return std::nullopt;
    }
    // Holds the first key that failed, which is the one the log names. If GoldCoefficient and
    // StartGold are both absent, the line names GoldCoefficient. The zeros returned for absent
    // numbers never get out, because any missing key makes the whole result empty.
    const char* missing = nullptr;
    const auto number = [&](const char* key) {
        const auto value = root->FindFloat(key);
        if (!value && !missing) missing = key;
        return value.value_or(0);
    };
    const auto integer = [&](const char* key) {
        const auto value = root->FindInt(key);
        if (!value && !missing) missing = key;
        return value.value_or(0);
    };
    BuildingData data;
    data.folder = root->FindString("folderForGeneralData");
    if (!data.folder || !*data.folder) missing = "folderForGeneralData";
    data.scoreCoefficient = number("ScoreCoefficient");
    data.goldCoefficient = number("GoldCoefficient");
    data.difficultyFactors[0] = number("DifficultyLevel1");
    data.difficultyFactors[1] = number("DifficultyLevel2");
    data.difficultyFactors[2] = number("DifficultyLevel3");
    data.numberOfDefenders = integer("numberOfDefenders");
    data.startGold = integer("StartGold");
    data.endOfWaveGold = integer("CostOfEndOfAttack");
    for (const char* list : {kPreloadList, kGameList, kEditModeList}) {
        if (!root->find(list, JSON_ARRAY) && !missing) missing = list;
    }
    if (missing) {
        Log("%s: no valid \"%s\"", path.c_str(), missing);
        return std::nullopt;
    }
    return data;
}

// Which kinds each list may name: the player and the predefined buildings build only towers and fences.
bool IsAllowedInList(EnumCBody kind, bool withLevels) {
    if (!withLevels) return ObjectGenerator::IsCreatable(kind);
    return ObjectGenerator::IsTower(kind) || kind == EnumCBody::FenceWood;
}

// False, after a log line, when the file cannot be read or parsed.
bool ParseJsonFile(JsonDocument& document, const std::string& path) {
    return document.parse(path.c_str(), android_fopen) && document.root();
}

LevelSpecificData* Balance() { return LevelSpecificData::Instance(); }

}  // namespace

// ---- The building lists

void BuildingLoaded::ParseAndLoad(const json_value* root) {
    const SafeSwitchToImageModeImp<ImageFormat> loadAtOnce;
    // Has to run before the lists are read: ParseList only ever raises a maximum, so one left from
    // an earlier level would otherwise survive.
    if (auto* balance = Balance()) balance->ResetMaxLevelsTowersValues();
    // The preload list has no target and no levels: its kinds are only queued for loading, and
    // they may be any creatable kind.
    ParseList(root->find(kPreloadList, JSON_ARRAY), nullptr, false, false);
    ParseList(root->find(kGameList, JSON_ARRAY), &gameList_, false, true);
    ParseList(root->find(kEditModeList, JSON_ARRAY), &editModeList_, true, true);
}

// Queues the archive of each accepted kind, adds the kind to the target if there is one, and
// records its highest level for the game or the edit mode. An entry that is not accepted is logged
// and skipped; the rest of the list still counts.
void BuildingLoaded::ParseList(const json_value* list, Model::EventArgLoadedLevel* target, bool editMode,
                               bool withLevels) {
    // Emptied first, so that a restart does not append the same kinds to the list of the previous
    // load.
    if (target) *target = Model::EventArgLoadedLevel();
    if (!list) return;
    auto* balance = Balance();
    for (const json_value& entry : *list) {
        const char* name = entry.FindString("type");
        const auto kind = ObjectGenerator::StringToEnumCBodyConversion::FromString(name ? name : "");
        if (!kind || !IsAllowedInList(*kind, withLevels)) {
            Log("%s: \"%s\" is not a kind the level may name; it is left out", kBuildingDataFile, name ? name : "");
            continue;
        }
        if (target) target->kinds.push_back(*kind);
        if (auto* preload = PreloadArchiveManager::Instance()) preload->AddToLoad(name);
        // Fences have no maximum level, so they stop here, after they have been listed and queued.
        if (!withLevels || *kind == EnumCBody::FenceWood || !balance) continue;
        // An absent maxLevel, or one below 1, counts as 1.
        const int maxLevel = std::max(entry.FindInt("maxLevel").value_or(1), 1);
        int& allowed = (editMode ? balance->maxLevelsEditMode : balance->maxLevelsGame)[ObjectGenerator::Index(*kind)];
        // A kind listed twice keeps the higher level: 2 and then 4 gives 4, and 4 and then 2 stays
        // at 4.
        allowed = std::max(allowed, maxLevel);
    }
}

// Sends the game list only, also after edit mode; the edit mode list is not part of the event.
void BuildingLoaded::Notify() { PostGameEvent(GameEventLoadedLevel, this, &gameList_); }

void BuildingLoaded::NotifyAfterEditMode() { Notify(); }

// ---- The loader

LevelLoader::LevelLoader() : buildings_(MakeRef<BuildingLoaded>()) {
    ObserveGameEvent(GameEventStartAttack, this, &LevelLoader::OnStartAttack);
}

// Ends the registration made in the constructor, which refers to this object and must not outlive
// it.
LevelLoader::~LevelLoader() { StopObservingGameEvents(this); }

void LevelLoader::OnStartAttack(IUnknownObject*, Model::EventArg*) {}

// The folder must end with a separator, since file names are appended to it directly. The old
// level's resources are released before anything is read, so after a false return the previous
// level is not there to go back to.
bool LevelLoader::LoadLevelFromFile(const std::string& folder, Model::BasePropertyProcessor* properties) {
    // Yields to the operating system without waiting; the calls between the stages let it handle
    // its events during a long load.
    s3eDeviceYield(0);
    if (auto* renderer = IsometryGraphicEngine::Instance()) renderer->FreeResources();
    if (auto* world = CWorld::Instance()) world->FreeResources();
    // Cleared before the building lists are parsed, as they fill it again with the kinds of the
    // new level.
    if (auto* preload = PreloadArchiveManager::Instance()) preload->ClearToLoadList();

    Model::BasePropertyProcessor bag(4);
    std::string generalFolder;
    // Comes first because the later stages need its results: the folder for camera, map and world,
    // and the number of defenders that the bag carries to the world.
    if (!LoadElementStatic(folder + kBuildingDataFile, generalFolder, bag)) return false;
    s3eDeviceYield(0);
    const AutoRef<LevelEnemyGenerator> generator = LoadElementAttack(folder + kAttackDataFile);
    if (!generator) return false;
    // Has to follow LoadElementStatic, whose lists queue the kinds to load.
    if (auto* preload = PreloadArchiveManager::Instance()) preload->Merge();
    if (!LoadLevelGeneralData(generalFolder, &bag)) return false;

    bool skipPredefined = false;
    // Without properties the level starts at wave 0 with its predefined objects in place.
    if (properties) {
        int attackId = 0;
        properties->GetIntProperty(attackIdProperty, attackId);
        // Set before the generator's first update, because its Init state clamps this index and
        // posts the first checkpoint from it.
        generator->CurrentIndex(attackId);
        properties->GetBoolProperty(skipPredefinedObjectsProperty, skipPredefined);
    }
    if (auto* world = CWorld::Instance()) world->EnemyGenerator(generator);
    buildings_->Notify();

    // Kept for RestartLevel and SaveLevels. It is set even when the predefined objects are
    // skipped, since the effects are read from the same file.
    objectMetadataPath_ = folder + kObjectMetadataFile;
    if (!skipPredefined) LoadPredefinedObjects(objectMetadataPath_);
    LoadEffects(objectMetadataPath_);
    return true;
}

// Reads both JSON files again and gives the world a new generator, which starts at wave 0. Camera,
// map and world files are not read again, so the general folder and the bag are filled only to be
// dropped. Predefined objects are always placed here, whatever the first load was told.
bool LevelLoader::RestartLevel() {
    if (buildingDataPath_.empty() || attackDataPath_.empty()) {
        Log("No level has been loaded to restart");
        return false;
    }
    Model::BasePropertyProcessor bag(4);
    std::string scratch;
    if (!LoadElementStatic(buildingDataPath_, scratch, bag)) return false;
    s3eDeviceYield(0);
    const AutoRef<LevelEnemyGenerator> generator = LoadElementAttack(attackDataPath_);
    if (!generator) return false;
    if (auto* preload = PreloadArchiveManager::Instance()) preload->Merge();
    if (auto* world = CWorld::Instance()) world->EnemyGenerator(generator);
    buildings_->Notify();
    LoadPredefinedObjects(objectMetadataPath_);
    LoadEffects(objectMetadataPath_);
    return true;
}

bool LevelLoader::LoadElementStatic(const std::string& path, std::string& generalFolder,
                                    Model::BasePropertyProcessor& bag) {
    // Stored before parsing, because ParseStaticElement names this path in its log lines.
    buildingDataPath_ = path;
    JsonDocument document;
    if (!ParseJsonFile(document, path)) return false;
    return ParseStaticElement(document.root(), generalFolder, bag);
}

bool LevelLoader::ParseStaticElement(const json_value* root, std::string& generalFolder,
                                     Model::BasePropertyProcessor& bag) {
    // Either branch yields a temporary string, whose life the reference extends to the end of the
    // function. The bare file name serves when no path has been stored.
    const std::string& source = buildingDataPath_.empty() ? std::string(kBuildingDataFile) : buildingDataPath_;
    const std::optional<BuildingData> data = ReadBuildingData(root, source);
    // Leaves before anything is changed: balance, lists and bag keep what they had.
    if (!data) return false;
    if (auto* balance = Balance()) {
        balance->scoreCoefficient = data->scoreCoefficient;
        balance->goldCoefficient = data->goldCoefficient;
        for (int i = 0; i < 3; ++i) balance->difficultyFactors[i] = data->difficultyFactors[i];
        balance->startGold = data->startGold;
        balance->endOfWaveGold = data->endOfWaveGold;
    }
    buildings_->ParseAndLoad(root);
    bag.SetIntProperty(numberOfDefendersProperty, data->numberOfDefenders);
    // A folder named Forest gives Levels\GeneralData\Lite\Forest with a closing separator, so that
    // LoadLevelGeneralData can append file names as they are.
    generalFolder = std::string(kGeneralDataRoot) + data->folder + "\\";
    return true;
}

// Returns an empty reference on failure, which both callers test before they use the generator.
AutoRef<LevelEnemyGenerator> LevelLoader::LoadElementAttack(const std::string& path) {
    attackDataPath_ = path;
    JsonDocument document;
    if (!ParseJsonFile(document, path)) return {};
    // Checked here because the generator accepts a missing list silently and would just have no
    // waves. An empty array does pass, and the generator's Init then goes straight to Death.
    if (!document.root()->find("List", JSON_ARRAY)) {
        Log("%s: no list of waves", path.c_str());
        return {};
    }
    return ParseAttackElement(document.root());
}

AutoRef<LevelEnemyGenerator> LevelLoader::ParseAttackElement(const json_value* root) {
    auto generator = MakeRef<LevelEnemyGenerator>();
    generator->DeserializeFromAttribute(root);
    return generator;
}

// Loads camera, map and world in turn and stops at the first that fails; those already loaded stay
// as they are.
bool LevelLoader::LoadLevelGeneralData(const std::string& generalFolder, Model::BasePropertyProcessor* bag) {
    const SafeSwitchToImageModeImp<ImageFormat> loadAtOnce;
    s3eDeviceYield(0);
    if (auto* camera = Camera::Instance(); camera && !camera->LoadFromFile(generalFolder + kCameraFile)) return false;
    auto* renderer = IsometryGraphicEngine::Instance();
    if (renderer && !renderer->LoadFromFile((generalFolder + kMapFile).c_str())) return false;
    s3eDeviceYield(0);
    auto* world = CWorld::Instance();
    if (world && !world->LoadFromFile(generalFolder.c_str(), bag)) return false;
    s3eDeviceYield(0);
    return true;
}

void LevelLoader::LoadPredefinedObjects(const std::string& path) {
    auto* config = ConfigManager::Instance();
    bool unused = false;
    // Marks the level as loading until the function returns, by whichever path. The local flag
    // gives the guard something to refer to when there is no config.
    const auto loading = ScopedValue(config ? config->levelLoading : unused, true);

    // Declared before the document, so it is destroyed after it; the order matters if the
    // document's memory comes from this allocator.
    const BlockAllocatorSetter arena;
    std::string text;
    // A level without this file is valid and simply has no predefined objects, so nothing is
    // reported to the caller.
    if (!ReadFileIfPresent(path, text)) return;
    TiXmlDocument doc;
    if (!ParseXml(doc, text, path)) return;
    const TiXmlElement* state = doc.FirstChildElement("State");
    TiXmlElement* world = state ? const_cast<TiXmlElement*>(state->FirstChildElement("World")) : nullptr;
    auto* balance = Balance();
    if (!world || !balance || !CWorld::Instance()) return;
    // Game mode is off only while the objects are restored. The wave generator reads the same flag
    // and does not step its waves while it is false.
    const auto editing = ScopedValue(balance->isGameMode, false);
    CWorld::Instance()->RestoreState(world);
}

// Writes the same nesting of State and World that LoadPredefinedObjects looks for, so the two must
// change together.
void LevelLoader::SavePredefinedObjects(const std::string& path) {
    auto* world = CWorld::Instance();
    if (!world) return;
    const BlockAllocatorSetter arena;
    TiXmlDocument doc;
    TiXmlElement& state = StartXmlDocument(doc, "State");
    state.SetAttribute("AppVersion", ConfigManager::GetAppVersion());
    world->SaveObjectsState(&AppendXmlElement(state, "World"));

    TiXmlPrinter printer;
    printer.SetIndent("    ");
    printer.SetLineBreak("\n");
    doc.Accept(&printer);
    // Only a view of the printer's buffer, so the printer has to live until the file is written.
    const std::string_view text(printer.CStr(), printer.Size());
    // Written where asked, for whoever edits the level.
    std::string target = path;
    // Turns Levels\One\objectmetadata.xml into Levels/One/objectmetadata.xml; the caller's path is
    // left alone.
    std::ranges::replace(target, '\\', '/');
    WriteFileAtomically(target, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Overwrites the metadata file of the level loaded last, so LoadLevelFromFile must have stored its
// path before.
void LevelLoader::SaveLevels() { SavePredefinedObjects(objectMetadataPath_); }

void LevelLoader::LoadEffects(const std::string& path) {
    if (auto* world = CWorld::Instance()) world->LoadDecorationEffects(path);
}

void LevelLoader::Unload() { buildings_->Unload(); }

}  // namespace Level
