// The save document of the running game: built in memory at every checkpoint, written at the few moments when the
// game may end, and read back, once, by the main menu's resume button.
#include <tinyxml.h>

#include <memory>

#include "core/async_block_operation.h"
#include "core/block_allocator.h"
#include "core/log.h"
#include "core/scope_guard.h"
#include "game/level/level_enemy_generator.h"
#include "game/level/level_specific_data.h"
#include "game/session/game.h"
#include "game/world/world.h"
#include "model/game_event_args.h"
#include "model/properties.h"
#include "platform/config_manager.h"
#include "platform/crypto_service.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/input/touch_manager.h"
#include "platform/tracking.h"
#include "platform/xml_building.h"
#include "screens/menus/user_interface.h"
#include "stats/statistics_manager.h"

namespace {

constexpr char kStateElement[] = "State";
constexpr char kStatisticElement[] = "Statistic";
constexpr char kConfigurationElement[] = "Configuration";
constexpr char kLevelSpecificDataElement[] = "LevelSpecificData";
constexpr char kWorldElement[] = "World";
constexpr char kActiveSeasonElement[] = "ActiveSeason";
constexpr char kActiveLevelElement[] = "ActiveLevel";

constexpr char kAppVersionAttribute[] = "AppVersion";
constexpr char kNeedRestoreAttribute[] = "IsNeedRestore";
constexpr char kSaveStateTypeAttribute[] = "SaveStateType";
constexpr char kSeasonIdAttribute[] = "SeasonId";
constexpr char kLevelIdAttribute[] = "LevelId";
constexpr char kAttackIdAttribute[] = "AttackId";
constexpr char kIdAttribute[] = "Id";

// A missing attribute and one that is not a number both read as 0. So a save without IsNeedRestore
// counts as having nothing to resume, and a checkpoint without AttackId resumes at wave 0.
int IntAttribute(const TiXmlElement& element, const char* name) {
    int value = 0;
    return element.QueryIntAttribute(name, &value) == TIXML_SUCCESS ? value : 0;
}

std::string TextAttribute(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

// Takes null, so that callers can pass on a failed element lookup. The version must match exactly:
// after an update of the app, a save from before it is refused.
bool IsCurrentVersion(const TiXmlElement* state) {
    return state && TextAttribute(*state, kAppVersionAttribute) == ConfigManager::GetAppVersion();
}

void SaveLevelSpecificData(TiXmlElement& state) {
    auto& element = AppendXmlElement(state, kLevelSpecificDataElement);
    if (const auto* data = ObjectGenerator::LevelSpecificData::Instance()) data->SaveState(&element);
}

void RestoreLevelSpecificData(const TiXmlElement& state) {
    auto* data = ObjectGenerator::LevelSpecificData::Instance();
    if (const auto* element = state.FirstChildElement(kLevelSpecificDataElement); data && element) {
        data->RestoreState(element);
    }
}

// The season and level that a won level leads to; both empty when it was the last of the game.
std::pair<std::string, std::string> NextLevelAfter(const Statistics::StatisticsManager& statistics,
                                                   const Statistics::SeasonInfo& season,
                                                   const Statistics::LevelInfo& level) {
    if (!level.IsLast()) return {season.Id(), season.GetNextLevelId()};
    // A season without a successor and a successor that the statistics do not know both give null
    // here, and the empty pair below makes SaveState discard the save.
    const auto next = season.NextSeasonId().empty() ? nullptr : statistics.SeasonById(season.NextSeasonId());
    if (!next) return {};
    return {next->Id(), next->GetFirstLevelId()};
}

void SetTouchesEnabled(bool enabled) {
    if (auto* touches = TouchManager::Instance()) touches->SetEnabled(enabled);
}

}  // namespace

// Forgets the save in memory and on disk together; if one stayed behind, a finished game could
// still be resumed from it.
void CGame::DiscardSaveDocument() {
    saveDocument_.reset();
    RemoveWritableFile(kSaveFileName);
}

// Builds the document anew from the current state and writes nothing to disk. The lookups are
// chained, so a level that is not null also means that the statistics and the season exist; that
// is why the code below can test the level alone.
void CGame::SaveState(IUnknownObject* /*sender*/, Model::GoldEvent* e) {
    if (!e) return;
    auto* statistics = Statistics::StatisticsManager::Instance();
    const auto season = statistics ? statistics->ActiveSeason() : nullptr;
    const auto level = season ? season->ActiveLevel() : nullptr;
    // With the last level's results counted in a completed game there is nothing left to resume,
    // so no new document is made.
    if (statistics && level && statistics->GetStatisticData().IsCalculated && statistics->IsGameComplite() &&
        level->IsLast()) {
        DiscardSaveDocument();
        return;
    }

    BlockAllocatorSetter arena(kXmlArenaBlockSize);
    saveDocument_ = std::make_unique<TiXmlDocument>();
    saveDocumentWritten_ = false;
    auto& state = StartXmlDocument(*saveDocument_, kStateElement);
    state.SetAttribute(kAppVersionAttribute, ConfigManager::GetAppVersion().c_str());
    state.SetAttribute(kNeedRestoreAttribute, e->needRestore ? 1 : 0);
    state.SetAttribute(kSaveStateTypeAttribute, e->saveStateType);
    // A document with nothing to restore ends here with its three attributes; RestoreFromDocument
    // reads the 0 and goes to the main menu.
    if (!e->needRestore) return;

    switch (e->saveStateType) {
    case SaveStateLevelLost:
    case SaveStateLevelWon: {
        if (!level) {
            DiscardSaveDocument();
            return;
        }
        // A lost level is saved as itself, to be played again, and a won one as its successor.
        // Resolving it here lets RestoreFromDocument treat both kinds alike.
        const auto [seasonId, levelId] = e->saveStateType == SaveStateLevelLost
                                             ? std::pair(season->Id(), level->Id())
                                             : NextLevelAfter(*statistics, *season, *level);
        if (levelId.empty()) {
            DiscardSaveDocument();
            return;
        }
        state.SetAttribute(kSeasonIdAttribute, seasonId.c_str());
        state.SetAttribute(kLevelIdAttribute, levelId.c_str());
        SaveLevelSpecificData(state);
        break;
    }
    case SaveStateWaveCheckpoint: {
        auto& statistic = AppendXmlElement(state, kStatisticElement);
        // The wave number sits on the element that the statistics fill too; RestoreCheckpoint
        // reads both from it and looks for the level's name in its ActiveSeason and ActiveLevel
        // children.
        statistic.SetAttribute(kAttackIdAttribute, e->attackId);
        if (statistics) statistics->SaveState(&statistic);
        auto& configuration = AppendXmlElement(state, kConfigurationElement);
        if (const auto* config = ConfigManager::Instance()) config->SaveState(&configuration);
        SaveLevelSpecificData(state);
        auto& world = AppendXmlElement(state, kWorldElement);
        if (const auto* gameWorld = CWorld::Instance()) gameWorld->SaveState(&world);
        break;
    }
    }
}

// Asks whether there is a save of this version, without changing the file. IsNeedRestore is not
// looked at, so a save with nothing to resume passes here and is sorted out by
// RestoreFromDocument.
bool CGame::CheckRestoreFile() {
    BlockAllocatorSetter arena(kXmlArenaBlockSize);
    TiXmlDocument document;
    if (!CryptoService::OpenDoc(document, kSaveFileName, true)) return false;
    return IsCurrentVersion(document.FirstChildElement(kStateElement));
}

// Returns before the level is loaded: the work runs in two nested asynchronous operations, which
// share ownership of the document because it must outlive this call. Touches and the backlight are
// switched after the file has been read, so a failed read leaves nothing to switch back; otherwise
// the inner operation does it.
void CGame::RestoreState(IUnknownObject* /*sender*/, Model::GoldEvent* /*e*/) {
    std::shared_ptr<TiXmlDocument> document;
    {
        BlockAllocatorSetter arena(kXmlArenaBlockSize);
        document = std::make_shared<TiXmlDocument>();
        if (!CryptoService::OpenDoc(*document, kSaveFileName, true)) return;
    }
    SetTouchesEnabled(false);
    s3eDeviceBacklight(true);
    // The loading screen is drawn for a frame before the load blocks.
    Model::AsyncBlockOperation::Async([this, document] {
        SetBuilder(UserInterface::BuilderLoad);
        Model::AsyncBlockOperation::Async([this, document] {
            RestoreFromDocument(*document);
            SetTouchesEnabled(true);
            s3eDeviceBacklight(false);
        });
    });
}

// A save that cannot be resumed leaves the loading screen for the main menu.
void CGame::RestoreFromDocument(const TiXmlDocument& document) {
    const TiXmlElement* state = document.FirstChildElement(kStateElement);
    if (!IsCurrentVersion(state)) {
        ReturnToMainMenu();
        return;
    }
    // Deleted before the loading starts, so that a save which breaks the loading is not met again
    // on the next start. A save of another version has already returned above and its file stays.
    RemoveWritableFile(kSaveFileName);
    if (IntAttribute(*state, kNeedRestoreAttribute) == 0) {
        ReturnToMainMenu();
        return;
    }
    const int type = IntAttribute(*state, kSaveStateTypeAttribute);
    Tracking::Track("Restore_Game_State");

    bool restored = false;
    if (type == SaveStateLevelLost || type == SaveStateLevelWon) {
        restored = RestoreLevelStart(*state);
    } else if (type == SaveStateWaveCheckpoint) {
        restored = RestoreCheckpoint(*state);
    } else {
        Log("%s: no such kind of saved game: %d", kSaveFileName, type);
    }
    const bool onMenu = userInterface_ && userInterface_->GetBuilderType() == UserInterface::BuilderMainMenu;
    if (!restored && !onMenu) ReturnToMainMenu();
}

// Looks up both ids before changing anything, so a refused save leaves the active season and level
// as they were.
bool CGame::RestoreActiveLevel(const std::string& seasonId, const std::string& levelId) {
    auto* statistics = Statistics::StatisticsManager::Instance();
    const auto season = statistics ? statistics->SeasonById(seasonId) : nullptr;
    if (!season || !season->LevelById(levelId)) {
        Log("%s: no level \"%s\" in season \"%s\"", kSaveFileName, levelId.c_str(), seasonId.c_str());
        return false;
    }
    statistics->SetActiveSeasonById(seasonId);
    statistics->ActiveSeason()->SetActiveLevelById(levelId);
    return true;
}

bool CGame::RestoreLevelStart(const TiXmlElement& state) {
    if (!RestoreActiveLevel(TextAttribute(state, kSeasonIdAttribute), TextAttribute(state, kLevelIdAttribute))) {
        return false;
    }
    RestoreLevelSpecificData(state);
    return AsyncLoadLevel(nullptr);
}

// Loads the level afresh and then lays the saved state over it. The statistics, settings and level
// data go in before the load, the world after it, because it restores into the world that the load
// has set up.
bool CGame::RestoreCheckpoint(const TiXmlElement& state) {
    auto* config = ConfigManager::Instance();
    bool ignored = false;
    // Stays true until the function is left by any of its returns. The local bool gives
    // ScopedValue something to hold when there is no ConfigManager.
    const auto loading = ScopedValue(config ? config->levelLoading : ignored, true);

    const TiXmlElement* statistic = state.FirstChildElement(kStatisticElement);
    const int attackId = statistic ? IntAttribute(*statistic, kAttackIdAttribute) : 0;
    if (attackId < 0) {
        Log("%s: wave %d does not exist", kSaveFileName, attackId);
        return false;
    }
    // The counters name the level; one that this game does not have is refused before anything changes.
    const TiXmlElement* season = statistic ? statistic->FirstChildElement(kActiveSeasonElement) : nullptr;
    const TiXmlElement* level = season ? season->FirstChildElement(kActiveLevelElement) : nullptr;
    if (!RestoreActiveLevel(season ? TextAttribute(*season, kIdAttribute) : "",
                            level ? TextAttribute(*level, kIdAttribute) : "")) {
        return false;
    }
    Statistics::StatisticsManager::Instance()->RestoreState(statistic);
    if (config) {
        // The settings keep nothing in a save, so the element is only passed on.
        config->RestoreState(const_cast<TiXmlElement*>(state.FirstChildElement(kConfigurationElement)));
    }
    RestoreLevelSpecificData(state);

    Model::BasePropertyProcessor bag(4);
    // The load starts at the saved wave, must not reset the counters restored above, and leaves
    // out the predefined objects, since the World element brings the saved ones back.
    bag.SetIntProperty(attackIdProperty, attackId);
    bag.SetBoolProperty(resetStatisticProperty, false);
    bag.SetBoolProperty(skipPredefinedObjectsProperty, true);
    if (!AsyncLoadLevel(&bag)) return false;

    auto* world = CWorld::Instance();
    const auto& waves = world ? world->EnemyGenerator() : nullptr;
    // Waves count from 0: with 10 waves, 9 is accepted and 10 refused. The limit is known only
    // after the load. Passing this test also proves that world is not null, which the restore
    // below relies on.
    if (!waves || attackId >= waves->NumberOfWaves()) {
        Log("%s: wave %d does not exist", kSaveFileName, attackId);
        return false;
    }
    auto* data = ObjectGenerator::LevelSpecificData::Instance();
    bool noGameMode = false;
    // isGameMode is held at false while the world takes in its saved state, and gets its old value
    // back on return.
    const auto rebuilding = ScopedValue(data ? data->isGameMode : noGameMode, false);
    if (const TiXmlElement* saved = state.FirstChildElement(kWorldElement)) {
        world->RestoreState(const_cast<TiXmlElement*>(saved));
    }
    return true;
}
