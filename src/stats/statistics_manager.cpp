/*
 * Builds the seasons from a table, lays the saved progress over them, counts the events of a
 * running level and turns a win into scores and opened levels. Event handlers add to data_, which
 * describes the level in play, and some also add to objectStatistics_, which is kept per body kind
 * and goes into the progress file. The season table has to be loaded first, because saved progress
 * is merged only into seasons that already exist. After a win the steps run in a fixed order, each
 * reading what an earlier one wrote. The save of a running game takes a separate path through
 * SaveState and RestoreState.
 */
#include "stats/statistics_manager.h"

#include <tinyxml.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "core/fast_math.h"
#include "core/log.h"
#include "core/random.h"
#include "game/level/level_specific_data.h"
#include "model/game_event.h"
#include "objects/body.h"
#include "platform/config_manager.h"
#include "platform/crypto_service.h"
#include "platform/files.h"
#include "platform/xml_building.h"

namespace Statistics {

namespace {

using ObjectGenerator::EnumCBody;
using ObjectGenerator::LevelSpecificData;
using ObjectGenerator::StringToEnumCBodyConversion;

// The score of a level grows with pi times the square root of 2.5, in single precision.
constexpr float kScoreScale = F_PI * 1.5811388f;
// A poor result is replaced by a random score between these two, times the scale.
constexpr float kFloorScore = 100.0f;
constexpr float kFloorSpread = 100.0f;
constexpr char kDamagedSuffix[] = ".damaged";

// An absent attribute reads as empty text.
std::string TextOf(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? value : "";
}

// Leading spaces and a sign are allowed, reading stops at the first non-digit, and no digits give 0.
int LeadingInteger(const TiXmlElement& element, const char* name) {
    const char* value = element.Attribute(name);
    if (!value) return 0;
    const long number = std::strtol(value, nullptr, 10);
    // A long may be wider than an int, so the value is limited before the cast: 3000000000 becomes
    // INT_MAX instead of a negative number.
    return static_cast<int>(std::clamp<long>(number, INT_MIN, INT_MAX));
}

int IntOr(const TiXmlElement& element, const char* name, int fallback) {
    int value = fallback;
    // Both a missing attribute and one that is not a number give the fallback.
    return element.QueryIntAttribute(name, &value) == TIXML_SUCCESS ? value : fallback;
}

// Independent of the locale, so that "0.750000" reads the same everywhere.
float FractionOf(const TiXmlElement& element, const char* name) {
    const std::string text = TextOf(element, name);
    double value = 0;
    const char* first = text.c_str();
    while (*first == ' ') ++first;
    // Unlike strtod, from_chars does not skip leading spaces, hence the loop above. When nothing
    // can be read, value keeps its 0.
    std::from_chars(first, text.c_str() + text.size(), value);
    return static_cast<float>(value);
}

std::string FixedSix(float value) {
    char buffer[64];
    // The largest float has 39 digits before the point, so with a sign, the point and six decimals
    // it takes 47 characters and fits the buffer.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return result.ec == std::errc() ? std::string(buffer, result.ptr) : "0.000000";
}

// A body kind named in a file; the statistics count only kinds that exist as bodies.
std::optional<EnumCBody> KindNamed(const std::string& name) {
    const auto kind = StringToEnumCBodyConversion::FromString(name);
    // Both readers skip an entry whose kind comes back empty, so its counters do not enter the
    // map.
    return kind && ObjectGenerator::IsCreatable(*kind) ? kind : std::nullopt;
}

// Sums that may not wrap into undefined behaviour.
int WrappingSum(std::initializer_list<int> values) {
    // Unsigned addition wraps by definition, and the cast back keeps the bit pattern: INT_MAX and
    // 1 give INT_MIN.
    unsigned sum = 0;
    for (int value : values) sum += static_cast<unsigned>(value);
    return static_cast<int>(sum);
}

// CalculateScore applies this to a score already rounded, so 100 becomes 400 on Normal and 1600 on
// Hard. Without level data, or on another difficulty, it stays 100.
float DifficultyMultiplier() {
    const auto* balance = LevelSpecificData::Instance();
    if (!balance) return 1;
    switch (balance->difficulty) {
    case LevelSpecificData::Hard: return 16;
    case LevelSpecificData::Normal: return 4;
    default: return 1;
    }
}

// Without a configuration no level counts as loading, so events are counted.
bool IsLevelLoading() {
    const auto* config = ConfigManager::Instance();
    return config && config->levelLoading;
}

// SellSingleLevelObjects is not written here, because the progress file does not carry it;
// SaveState adds it for a running game. The attribute names must match those in
// ReadObjectCounters.
void WriteObjectCounters(TiXmlElement& element, EnumCBody kind, const TObjectStatistic& counters) {
    element.SetAttribute("Id", StringToEnumCBodyConversion::ToString(kind));
    element.SetAttribute("DiedObjects", counters.DiedObjects);
    element.SetAttribute("SellObjects", counters.SellObjects);
    element.SetAttribute("ConstructObjects", counters.ConstructObjects);
    element.SetAttribute("UpdatedObjects", counters.UpdatedObjects);
}

TObjectStatistic ReadObjectCounters(const TiXmlElement& element) {
    // SellSingleLevelObjects starts at 0, and RestoreState fills it in afterwards from its own
    // attribute.
    return {.DiedObjects = IntOr(element, "DiedObjects", 0),
            .SellObjects = IntOr(element, "SellObjects", 0),
            .ConstructObjects = IntOr(element, "ConstructObjects", 0),
            .UpdatedObjects = IntOr(element, "UpdatedObjects", 0),
            .SellSingleLevelObjects = 0};
}

// The progress file's record of one season, before it is laid over the table.
struct SavedLevel {
    std::string id;
    bool isOpen = false;
    int scoreTotal = 0;
    float lifeTotal = 0;
};
struct SavedSeason {
    std::string id;
    int score = 0;
    std::vector<SavedLevel> levels;
};

SavedSeason ReadSavedSeason(const TiXmlElement& season) {
    SavedSeason saved{.id = TextOf(season, "Id"), .score = IntOr(season, "Score", 0), .levels = {}};
    // Several Levels elements are read as one list, and their children count as levels whatever
    // their element name.
    for (auto* levels = season.FirstChildElement("Levels"); levels; levels = levels->NextSiblingElement("Levels")) {
        for (auto* level = levels->FirstChildElement(); level; level = level->NextSiblingElement()) {
            saved.levels.push_back({.id = TextOf(*level, "Id"),
                                    .isOpen = TextOf(*level, "IsOpen") == "true",
                                    .scoreTotal = IntOr(*level, "TotalScore", 0),
                                    .lifeTotal = FractionOf(*level, "LifeTotal")});
        }
    }
    return saved;
}

// Levels the file does not mention keep their table values, and saved levels the table does not
// list are ignored. If the file names a level twice, the first record is used.
void MergeSavedSeason(SeasonInfo& season, const SavedSeason& saved) {
    season.Score(saved.score);
    for (const auto& level : season.Levels()) {
        const auto found = std::ranges::find(saved.levels, level->Id(), &SavedLevel::id);
        if (found == saved.levels.end()) continue;
        // The file can open a level but not close one: a level the table opens stays open even
        // when the file says false.
        level->IsOpen(level->IsOpen() || found->isOpen);
        level->ScoreTotal(found->scoreTotal);
        level->LifeTotal(found->lifeTotal);
    }
}

AutoRef<SeasonInfo> ReadTableSeason(const TiXmlElement& element) {
    auto season = MakeRef<SeasonInfo>();
    season->Id(TextOf(element, "Id"));
    season->Name(TextOf(element, "name"));
    season->NextSeasonId(TextOf(element, "NextSeasonId"));
    // Without the attribute, the season counts its chain to find how many levels completion asks
    // for.
    season->TotalLevels(IntOr(element, "totalLevels", SeasonInfo::kDeriveFromChain));
    for (auto* levels = element.FirstChildElement("Levels"); levels; levels = levels->NextSiblingElement("Levels")) {
        for (auto* entry = levels->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
            auto level = MakeRef<LevelInfo>();
            level->Id(TextOf(*entry, "Id"));
            level->NextLevelId(TextOf(*entry, "NextLevelId"));
            level->IsOpen(TextOf(*entry, "IsOpen") == "true");
            // The thresholds are read leniently, so text such as "75%" gives 75.
            level->LifeScore1(LeadingInteger(*entry, "Score1"));
            level->LifeScore2(LeadingInteger(*entry, "Score2"));
            level->LifeScore3(LeadingInteger(*entry, "Score3"));
            // The order of the table is kept, and SeasonInfo depends on it for the first level,
            // the chain count and the star sums.
            season->AddLevel(std::move(level));
        }
    }
    return season;
}

// Keeps a progress file that could not be read, so that a later version or a person can still recover it. A copy
// kept earlier is never replaced: it may hold more progress than this one.
void SetDamagedFileAside(const char* name) {
    const std::filesystem::path path = WritablePathToResource(name);
    std::error_code error;
    // LoadUserSaving also comes here when there is no file at all, as on a first start, and then
    // nothing needs keeping.
    if (!std::filesystem::exists(path, error)) return;
    std::filesystem::path aside = path.string() + kDamagedSuffix;
    // The first copy carries the plain suffix and later ones a number from 2 up: .damaged,
    // .damaged2, .damaged3. The error argument makes these calls report failure without throwing.
    for (int copy = 2; std::filesystem::exists(aside, error); ++copy) {
        aside = path.string() + kDamagedSuffix + std::to_string(copy);
    }
    // Moving the file, not copying it, frees its name for the new progress file that
    // LoadUserSaving writes next.
    std::filesystem::rename(path, aside, error);
    if (error) {
        Log("%s: unreadable, and could not be kept: %s", name, error.message().c_str());
        return;
    }
    Log("%s: unreadable, kept as %s", name, aside.filename().string().c_str());
}

}  // namespace

StatisticsManager::StatisticsManager() {
    LoadSeason();
    LoadUserSaving();
    // This has to follow the merge, since it looks at saved scores, and come before the save,
    // which writes the newly opened levels back.
    OpenSuccessorsOfWonLevels();
    SaveUserSaving();
}

// A won level always has its successor open, even if the file lost that.
void StatisticsManager::OpenSuccessorsOfWonLevels() {
    for (const auto& season : seasons_) {
        for (const auto& level : season->Levels()) {
            if (!level->IsOpen() || level->ScoreTotal() <= 0) continue;
            // The level opened here may come up later in the same pass. If A is won and open, and
            // B is won but closed, A opens B, and B, standing after A in the list, then opens C.
            if (auto next = season->LevelById(level->NextLevelId())) next->IsOpen(true);
        }
    }
}

// ---- Counters of the level being played

TObjectStatistic& StatisticsManager::CountersOf(const WeakRef<CBody>& body) {
    // A body already gone is still counted in the level's totals, under no kind.
    static TObjectStatistic unknownKind;
    const CBody* object = body.Get();
    // The shared counters are cleared at each use, so counts from bodies already gone do not pile
    // up, and they enter no file.
    if (!object) return unknownKind = {};
    // The map adds a zeroed entry the first time a kind is seen, so kinds need no registration.
    return objectStatistics_[object->GetBodyType()];
}

// A sale raises two counters. SellObjects carries on through the progress file, while
// SellSingleLevelObjects survives only in the save of a running game. The body must still exist
// for the sale to be recorded under its kind.
void StatisticsManager::CountSale(const WeakRef<CBody>& body) {
    TObjectStatistic& counters = CountersOf(body);
    ++counters.SellObjects;
    ++counters.SellSingleLevelObjects;
}

// As in the other handlers, the loading test comes before any change, so an event is counted in
// full or not at all.
void StatisticsManager::OnMonsterDied(const WeakRef<CBody>& body, int value) {
    if (IsLevelLoading()) return;
    ++data_.MonsterKilled;
    data_.MonsterScore += value;
    ++CountersOf(body).DiedObjects;
}

void StatisticsManager::OnTowerCreated(const WeakRef<CBody>& body, int value) {
    if (IsLevelLoading()) return;
    data_.TowerScore += value;
    ++data_.TowerBuilt;
    ++CountersOf(body).ConstructObjects;
}

// An upgrade adds its value to TowerScore but leaves TowerBuilt alone, since no new tower appears.
void StatisticsManager::OnTowerUpdated(const WeakRef<CBody>& body, int value) {
    if (IsLevelLoading()) return;
    data_.TowerScore += value;
    ++CountersOf(body).UpdatedObjects;
}

// Takes back what creation and upgrades added: a tower reported with 100 and then 50 leaves
// TowerScore unchanged if it dies with a value of 150. The loss shows in TowerDestroyed but in no
// counter of the body's kind.
void StatisticsManager::OnTowerDied(const WeakRef<CBody>&, int value) {
    if (IsLevelLoading()) return;
    data_.TowerScore -= value;
    ++data_.TowerDestroyed;
}

// A sold tower also counts as destroyed, so TowerDestroyed covers both losses and sales; the sale
// alone is recorded per kind.
void StatisticsManager::OnTowerDestroyedByUser(const WeakRef<CBody>& body, int value) {
    if (IsLevelLoading()) return;
    CountSale(body);
    data_.TowerScore -= value;
    ++data_.TowerDestroyed;
}

// Fences move only FenceScore and do not touch the tower counts. Of the fence events, only a sale
// by the player also reaches the counters per kind.
void StatisticsManager::OnFenceCreated(const WeakRef<CBody>&, int value) {
    if (IsLevelLoading()) return;
    data_.FenceScore += value;
}

void StatisticsManager::OnFenceDied(const WeakRef<CBody>&, int value) {
    if (IsLevelLoading()) return;
    data_.FenceScore -= value;
}

void StatisticsManager::OnFenceDestroyedByUser(const WeakRef<CBody>& body, int value) {
    if (IsLevelLoading()) return;
    CountSale(body);
    data_.FenceScore -= value;
}

// Takes the value out of TowerScore without raising TowerDestroyed, so this removal does not show
// up as a lost tower.
void StatisticsManager::OnGameObjectDestructionAtTheEnd(const WeakRef<CBody>&, int value) {
    if (IsLevelLoading()) return;
    data_.TowerScore -= value;
}

TObjectStatistic StatisticsManager::ObjectStatistics(EnumCBody kind) const {
    // A lookup with find, not the index operator, keeps a question about an unseen kind from
    // adding an entry that would then be saved.
    const auto found = objectStatistics_.find(kind);
    return found == objectStatistics_.end() ? TObjectStatistic{} : found->second;
}

TObjectStatistic StatisticsManager::ObjectStatistics() const {
    TObjectStatistic sum;
    // Events whose body was already gone are not in this sum, so it can be lower than the matching
    // totals in data_.
    for (const auto& [kind, counters] : objectStatistics_) {
        sum.DiedObjects += counters.DiedObjects;
        sum.SellObjects += counters.SellObjects;
        sum.ConstructObjects += counters.ConstructObjects;
        sum.UpdatedObjects += counters.UpdatedObjects;
        sum.SellSingleLevelObjects += counters.SellSingleLevelObjects;
    }
    return sum;
}

// ---- The win

void StatisticsManager::OnLevelWin(float lifeFraction, int gold, int goldSpent) {
    data_.GoldLeft = gold;
    data_.LifeLeft = lifeFraction;
    // The world's counter runs negative, so -300 is stored as 300 spent.
    data_.GoldSpent = -goldSpent;
    data_.GoldAtWin = gold;
    data_.LifeAtWin = lifeFraction;
    // The order matters: CalculateWorldScore reads the ScoreCurrent set here, OpenNextLevel tests
    // completion by the best scores, and the save must come after all three to include their
    // results.
    CalculateScore();
    CalculateWorldScore();
    OpenNextLevel();
    SaveUserSaving();
    // Set before the event is posted, so that a receiver reading the data finds the level marked
    // as scored.
    data_.IsCalculated = true;
    PostGameEvent(GameEventStatisticIsCalculated, this);
}

void StatisticsManager::CalculateScore() {
    // Cleared before the early return, so a win without an active level does not keep the answer
    // of an earlier one.
    improvedResult_ = false;
    const AutoRef<LevelInfo> level = ActiveLevel();
    if (!level) return;
    const auto* balance = LevelSpecificData::Instance();
    const float coefficient = balance ? balance->scoreCoefficient : 1.0f;
    const int previous = level->ScoreTotal();

    const float scale = kScoreScale * coefficient;
    const auto sum =
        static_cast<float>(WrappingSum({data_.FenceScore, data_.TowerScore, data_.MonsterScore, data_.GoldLeft}));
    // With a coefficient of 1, half the life left and a sum of 1000, this is about 4.967 times
    // 500, which rounds to 2484.
    int raw = RoundHalfAway(scale * (data_.LifeLeft * sum));
    // A poor result still earns a random score of the same order as a fair one.
    const float firstDraw = Math::RandomFloat();
    // With a coefficient of 1, a draw of 0.5 gives 150 times 4.967, or 745. This draw is made for
    // good results too, because it sets the limit they are compared with.
    const int floor = RoundHalfAway(scale * (kFloorScore + firstDraw * kFloorSpread));
    if (raw <= floor) {
        const float secondDraw = Math::RandomFloat();
        // The second draw is independent of the first, so the new score can fall on either side of
        // the limit. A raw score of 700 under a limit of 745 becomes 596 when the draw is 0.2.
        raw = RoundHalfAway(scale * (kFloorScore + secondDraw * kFloorSpread));
    }
    // Kills are added after the scaling, so each is worth one point here, whatever the coefficient
    // or the life left.
    const float perDevice =
        static_cast<float>(WrappingSum({raw, data_.MonsterKilled})) / ConfigManager::GetBalanceCoef();
    // Rounding comes before the multiplier, so on Normal 10.4 gives 10 and then 40, not 42.
    const int score = RoundHalfAway(DifficultyMultiplier() * static_cast<float>(RoundHalfAway(perDevice)));

    // ScoreCurrent takes the result of this win even when it is worse, while ScoreTotal below only
    // rises.
    level->ScoreCurrent(score);
    if (previous < score) {
        // A first win is not an improvement. Going from 0 to 500 leaves the flag false, from 500
        // to 600 sets it, and 400 after 500 changes neither the flag nor the best score.
        improvedResult_ = previous > 0;
        level->ScoreTotal(score);
    }
    // The best life is kept apart from the best score, so the two may come from different wins.
    if (data_.LifeAtWin > level->LifeTotal()) level->LifeTotal(data_.LifeAtWin);
}

void StatisticsManager::CalculateWorldScore() {
    const AutoRef<LevelInfo> active = ActiveLevel();
    const std::string activeLevelId = active ? active->Id() : std::string();
    const std::string activeSeasonId = activeSeason_ ? activeSeason_->Id() : std::string();
    // The level just won counts with this win's score, even below its best.
    const auto scoreOf = [&](const LevelInfo& level, bool inActiveSeason) {
        // The season is tested as well as the level id, because ids can repeat between seasons:
        // OpenNextLevel looks for "Level1" in whichever season follows.
        return inActiveSeason && active && level.Id() == activeLevelId ? level.ScoreCurrent() : level.ScoreTotal();
    };

    if (activeSeason_) {
        unsigned seasonScore = 0;
        for (const auto& level : activeSeason_->Levels()) seasonScore += static_cast<unsigned>(scoreOf(*level, true));
        // Only the active season's score is worked out again; the others keep what they had.
        activeSeason_->Score(static_cast<int>(seasonScore));
    }
    unsigned total = 0;
    for (const auto& season : seasons_) {
        const bool inActiveSeason = activeSeason_ && season->Id() == activeSeasonId;
        for (const auto& level : season->Levels()) total += static_cast<unsigned>(scoreOf(*level, inActiveSeason));
    }
    totalScore_ = static_cast<int>(total);
    // Suppose the level just won has a best of 500 but scored 400 this time, and the other levels
    // add up to 300. The total is then 700, while a best total of 800 stays.
    bestTotalScore_ = std::max(bestTotalScore_, totalScore_);
}

void StatisticsManager::OpenNextLevel() {
    // False covers a missing successor as well as one already open, so replaying a level can still
    // lead to the season test below.
    if (!activeSeason_ || activeSeason_->OpenNextLevel()) return;
    if (!activeSeason_->IsSeasonComplited()) return;
    if (auto next = SeasonById(activeSeason_->NextSeasonId())) {
        // The id is fixed: a following season whose table has no level called "Level1" gets
        // nothing opened here.
        if (auto first = next->LevelById("Level1")) first->IsOpen(true);
    }
}

void StatisticsManager::OpenAllLevelsForSeason(const std::string& id) {
    if (auto season = SeasonById(id)) {
        for (const auto& level : season->Levels()) level->IsOpen(true);
    }
    SaveUserSaving();
}

void StatisticsManager::OpenAllLevels() {
    for (const auto& season : seasons_) OpenAllLevelsForSeason(season->Id());
    SaveUserSaving();
}

void StatisticsManager::RaiseBestTotalScore(int score) { bestTotalScore_ = std::max(bestTotalScore_, score); }

// ---- Seasons

AutoRef<LevelInfo> StatisticsManager::ActiveLevel() const {
    return activeSeason_ ? activeSeason_->ActiveLevel() : AutoRef<LevelInfo>();
}

void StatisticsManager::SetActiveSeasonById(const std::string& id) {
    // An unknown id leaves the current season active.
    if (auto season = SeasonById(id)) activeSeason_ = std::move(season);
}

bool StatisticsManager::IsActiveSeason1() const { return activeSeason_ && activeSeason_->Id() == kSeason1Id; }

bool StatisticsManager::IsActiveSeason2() const { return activeSeason_ && activeSeason_->Id() == kSeason2Id; }

bool StatisticsManager::IsGameComplite() const {
    return std::ranges::all_of(seasons_, [](const auto& season) { return season->IsSeasonComplited(); });
}

std::string StatisticsManager::GetTrackingNameOfLoadLevel() const {
    const AutoRef<LevelInfo> level = ActiveLevel();
    // Gives, for example, "Load_Season:Season_Lite_1,Level:Level3". Whatever has not been chosen
    // is left empty, but both labels remain.
    return "Load_Season:" + (activeSeason_ ? activeSeason_->Id() : std::string()) +
           ",Level:" + (level ? level->Id() : std::string());
}

AutoRef<SeasonInfo> StatisticsManager::SeasonById(const std::string& id) const {
    const auto found = std::ranges::find(seasons_, id, [](const auto& season) { return season->Id(); });
    return found == seasons_.end() ? AutoRef<SeasonInfo>() : *found;
}

int StatisticsManager::SeasonScoreById(const std::string& id) const {
    const auto season = SeasonById(id);
    return season ? season->Score() : 0;
}

int StatisticsManager::GetSeasonComplitedLevelNumberById(const std::string& id) const {
    const auto season = SeasonById(id);
    return season ? season->GetSeasonComplitedLevelNumber() : 0;
}

int StatisticsManager::GetActiveLevelsNumberById(const std::string& id) const {
    const auto season = SeasonById(id);
    return season ? season->GetActiveLevelsNumber() : 0;
}

int StatisticsManager::GetSeasonThreeStarsComplitedLevelNumberById(const std::string& id) const {
    const auto season = SeasonById(id);
    return season ? season->GetSeasonComplitedLevelNumberByThreeStar() : 0;
}

bool StatisticsManager::IsSeasonComplitedById(const std::string& id) const {
    const auto season = SeasonById(id);
    return season && season->IsSeasonComplited();
}

// ---- Files

void StatisticsManager::LoadSeason() {
    // Locals are destroyed in reverse order, so being declared first makes this outlive the
    // document. The other methods that build or read a document keep the same order.
    const BlockAllocatorSetter arena;
    TiXmlDocument doc;
    // A failure leaves the list empty, and SaveUserSaving then writes nothing, so the progress
    // file stays as it is.
    if (!LoadXmlResource(doc, kSeasonTablePath)) return;
    const TiXmlElement* root = doc.FirstChildElement("Seasons");
    if (!root) {
        Log("%s: no Seasons element", kSeasonTablePath);
        return;
    }
    for (auto* season = root->FirstChildElement("Season"); season; season = season->NextSiblingElement("Season")) {
        // Seasons are appended without clearing the list, so a second call would add them again.
        seasons_.push_back(ReadTableSeason(*season));
    }
}

void StatisticsManager::LoadUserSaving() {
    const BlockAllocatorSetter arena;
    TiXmlDocument doc;
    if (CryptoService::OpenDoc(doc, kProgressFileName, true)) {
        ReadUserSaving(doc);
        return;
    }
    // Reached for a missing file as well as an unreadable one. The old file must be moved before
    // the save, which writes under the same name.
    SetDamagedFileAside(kProgressFileName);
    SaveUserSaving();
}

void StatisticsManager::ReadUserSaving(const TiXmlDocument& document) {
    // The counters are replaced, not added to, so reading the file again does not double them.
    // They are cleared even if the document has no Root.
    objectStatistics_.clear();
    const TiXmlElement* root = document.FirstChildElement("Root");
    if (!root) return;

    if (const auto* objects = root->FirstChildElement("StatisticsObjects")) {
        for (auto* entry = objects->FirstChildElement("StatisticsObject"); entry;
             entry = entry->NextSiblingElement("StatisticsObject")) {
            if (const auto kind = KindNamed(TextOf(*entry, "Id")))
                objectStatistics_[*kind] = ReadObjectCounters(*entry);
        }
    }

    const TiXmlElement* seasons = root->FirstChildElement("Seasons");
    if (!seasons) return;
    totalScore_ = IntOr(*seasons, "TotalScore", totalScore_);
    // The best total may not fall below the current one: a stored best of 700 beside a total of
    // 800 is raised to 800.
    bestTotalScore_ = std::max(IntOr(*seasons, "BestTotalScore", bestTotalScore_), totalScore_);
    for (auto* element = seasons->FirstChildElement("Season"); element;
         element = element->NextSiblingElement("Season")) {
        const SavedSeason saved = ReadSavedSeason(*element);
        for (const auto& season : seasons_) {
            if (season->Id() == saved.id) MergeSavedSeason(*season, saved);
        }
    }
}

void StatisticsManager::SaveUserSaving() const {
    // Without a season table there is nothing to save, and writing would erase the player's progress.
    if (seasons_.empty()) return;
    const BlockAllocatorSetter arena;
    TiXmlDocument doc;
    TiXmlElement& root = StartXmlDocument(doc, "Root");
    root.SetAttribute("AppVersion", ConfigManager::GetAppVersion());

    TiXmlElement& seasons = AppendXmlElement(root, "Seasons");
    seasons.SetAttribute("TotalScore", totalScore_);
    seasons.SetAttribute("BestTotalScore", bestTotalScore_);
    // The file is written afresh from the seasons in memory, so it lists what the table lists,
    // with the progress merged in.
    for (const auto& season : seasons_) {
        TiXmlElement& seasonElement = AppendXmlElement(seasons, "Season");
        seasonElement.SetAttribute("Id", season->Id());
        seasonElement.SetAttribute("Score", season->Score());
        TiXmlElement& levels = AppendXmlElement(seasonElement, "Levels");
        for (const auto& level : season->Levels()) {
            TiXmlElement& levelElement = AppendXmlElement(levels, "Level");
            levelElement.SetAttribute("Id", level->Id());
            // ReadSavedSeason compares with the exact text "true", so the spelling here must match
            // it.
            levelElement.SetAttribute("IsOpen", level->IsOpen() ? "true" : "false");
            levelElement.SetAttribute("TotalScore", level->ScoreTotal());
            // FixedSix and FractionOf belong together: both ignore the locale, so a decimal comma
            // cannot get into the file.
            levelElement.SetAttribute("LifeTotal", FixedSix(level->LifeTotal()));
        }
    }

    TiXmlElement& objects = AppendXmlElement(root, "StatisticsObjects");
    for (const auto& [kind, counters] : objectStatistics_) {
        WriteObjectCounters(AppendXmlElement(objects, "StatisticsObject"), kind, counters);
    }
    CryptoService::SaveDoc(doc, kProgressFileName);
}

// ---- The running game's save

void StatisticsManager::SaveState(TiXmlElement* element) const {
    // The element is added even without an active season. It then has no Id, and RestoreState
    // passes it over.
    TiXmlElement& season = AppendXmlElement(*element, "ActiveSeason");
    if (activeSeason_) activeSeason_->SaveState(&season);

    TiXmlElement& score = AppendXmlElement(*element, "ScoreData");
    // Gold and life are left out because OnLevelWin sets them when the level is won.
    score.SetAttribute("FenceScore", data_.FenceScore);
    score.SetAttribute("TowerScore", data_.TowerScore);
    score.SetAttribute("MonsterScore", data_.MonsterScore);
    score.SetAttribute("MonsterKilled", data_.MonsterKilled);
    score.SetAttribute("TowerBuilt", data_.TowerBuilt);
    score.SetAttribute("TowerDestroyed", data_.TowerDestroyed);

    TiXmlElement& objects = AppendXmlElement(*element, "StatisticsObjects");
    for (const auto& [kind, counters] : objectStatistics_) {
        TiXmlElement& entry = AppendXmlElement(objects, "StatisticsObject");
        WriteObjectCounters(entry, kind, counters);
        entry.SetAttribute("SellSingleLevelObjects", counters.SellSingleLevelObjects);
    }
}

void StatisticsManager::RestoreState(const TiXmlElement* element) {
    if (!element) return;
    if (const auto* season = element->FirstChildElement("ActiveSeason")) {
        if (const char* id = season->Attribute("Id")) {
            // The season has to be chosen first, because its own RestoreState looks for the saved
            // level among that season's levels.
            SetActiveSeasonById(id);
            if (activeSeason_) activeSeason_->RestoreState(season);
        }
    }
    if (const auto* score = element->FirstChildElement("ScoreData")) {
        // A query that finds no number leaves its target alone, so a missing attribute keeps the
        // present value of the counter.
        score->QueryIntAttribute("FenceScore", &data_.FenceScore);
        score->QueryIntAttribute("TowerScore", &data_.TowerScore);
        score->QueryIntAttribute("MonsterScore", &data_.MonsterScore);
        score->QueryIntAttribute("MonsterKilled", &data_.MonsterKilled);
        score->QueryIntAttribute("TowerBuilt", &data_.TowerBuilt);
        score->QueryIntAttribute("TowerDestroyed", &data_.TowerDestroyed);
    }
    if (const auto* objects = element->FirstChildElement("StatisticsObjects")) {
        for (auto* entry = objects->FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
            const auto kind = KindNamed(TextOf(*entry, "Id"));
            if (!kind) continue;
            TObjectStatistic counters = ReadObjectCounters(*entry);
            counters.SellSingleLevelObjects = IntOr(*entry, "SellSingleLevelObjects", 0);
            // Replaces the counters of this kind only. Unlike ReadUserSaving, nothing is cleared
            // beforehand, so kinds the save does not list keep the counts they already have.
            objectStatistics_[*kind] = counters;
        }
    }
}

}  // namespace Statistics
