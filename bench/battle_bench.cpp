// The whole game's frame on the headless back ends, on a level of the first season with its real map and sprites:
// a busy battle, a crowded one, loading a level, launching, and the heap that all of it holds.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <optional>
#include <vector>

#include "game/world/world.h"
#include "objects/base_controller.h"
#include "objects/body.h"
#include "objects/towers/tower_controller.h"
#include "support/battle.h"
#include "yardstick.h"

namespace {

using enum ObjectGenerator::EnumCBody;
using Testing::Battle;

// Of the season's levels, the one with the most ground for towers: the forest, where thirty stand.
constexpr char kBattleLevel[] = "Level2";
constexpr auto kTowerKinds = {TowerCrossbow, TowerArcher, TowerFire, TowerDecelerate, TowerLightning};
constexpr int kAlive = 1'000'000;
constexpr int kWarmUpFrames = 240;
constexpr int kTimedFrames = 600;

// Heals every monster, fence and the gate before each frame, so that the battle keeps its size.
void KeepAlive() {
    CWorld& world = *CWorld::Instance();
    for (const auto& bodies : {world.Units(), world.Fences()}) {
        for (const AutoRef<CBody>& body : bodies) {
            if (const auto& controller = body->GetController()) controller->SetLife(kAlive);
        }
    }
    world.SetLife(world.GetUpperLimitOfLife());
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

int TowersAttacking() {
    int count = 0;
    for (const AutoRef<CBody>& body : CWorld::Instance()->Towers()) {
        const auto* tower = dynamic_cast<const TowerController*>(body->GetController().Get());
        count += tower && tower->isAttackTargetState();
    }
    return count;
}

// Frame times of a running battle, each one a whole frame of the game, and the towers attacking, on average.
struct Frames {
    std::vector<double> times;
    double attacking = 0;
};

Frames TimeFrames(Battle& battle, int count) {
    Frames frames;
    frames.times.reserve(count);
    for (int i = 0; i < count; ++i) {
        KeepAlive();
        const auto start = std::chrono::steady_clock::now();
        battle.Frames(1);
        frames.times.push_back(Seconds(start));
        frames.attacking += TowersAttacking();
    }
    frames.attacking /= count;
    return frames;
}

double Mean(const std::vector<double>& times) {
    return std::accumulate(times.begin(), times.end(), 0.0) / static_cast<double>(times.size());
}

double Percentile(std::vector<double> times, double share) {
    std::ranges::sort(times);
    return times[std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size())))];
}

bool StartBattle(benchmark::State& state, Battle& battle) {
    if (!battle.Ready() || !battle.Play(kBattleLevel)) {
        state.SkipWithError("the level does not start");
        return false;
    }
    Battle::StopWaves();
    Battle::FillTreasury();
    return true;
}

void Report(benchmark::State& state, const Frames& frames) {
    const std::vector<double>& times = frames.times;
    const double m = FrameCopySeconds();
    state.counters["mean M"] = Mean(times) / m;
    state.counters["p99 M"] = Percentile(times, 0.99) / m;
    state.counters["units"] = static_cast<double>(CWorld::Instance()->Units().size());
    state.counters["towers"] = static_cast<double>(CWorld::Instance()->Towers().size());
    state.counters["attacking"] = frames.attacking;
}

void BusyBattle(benchmark::State& state) {
    const std::size_t heapBefore = HeapInUse();
    Battle battle;
    if (!StartBattle(state, battle)) return;
    // Towers first: none may be built next to a monster.
    state.counters["built"] = battle.AddTowers(kTowerKinds, 30, Battle::TowerLayout::Packed);
    state.counters["fences"] = battle.AddFences(60);
    battle.AddMonsters({OrcWarrior, Goblin, OrcArcher, OrcSpear, OrcShaman}, 200);
    TimeFrames(battle, kWarmUpFrames);

    Frames frames;
    for (auto _ : state) {
        frames = TimeFrames(battle, kTimedFrames);
        state.SetIterationTime(Mean(frames.times));
    }
    Report(state, frames);
    state.counters["heap MB"] = static_cast<double>(HeapInUse()) / (1 << 20);
    state.counters["game heap MB"] = static_cast<double>(HeapInUse() - heapBefore) / (1 << 20);
    state.SetLabel("target: mean at most 50 M, p99 at most 150 M, heap at most 96 MB");
}

// Dragons take no cells, so any number of them fits on the map; the towers stand as close as the rule lets them.
double crowdOf300 = 0;

void Crowd(benchmark::State& state) {
    Battle battle;
    if (!StartBattle(state, battle)) return;
    const auto monsters = static_cast<int>(state.range(0));
    battle.AddTowers(kTowerKinds, CWorld::kMaxTowers, Battle::TowerLayout::Packed);
    battle.AddMonsters({DragonRedSmall, DragonGreenSmall, DragonRedBig, DragonGreenBig, DragonBlack}, monsters);
    TimeFrames(battle, kWarmUpFrames);

    Frames frames;
    for (auto _ : state) {
        frames = TimeFrames(battle, kTimedFrames / 2);
        state.SetIterationTime(Mean(frames.times));
    }
    Report(state, frames);
    const double mean = Mean(frames.times);
    if (monsters == 300) crowdOf300 = mean;
    if (monsters == 3000) {
        if (crowdOf300 > 0) state.counters["x 300"] = mean / crowdOf300;
        state.SetLabel("target: mean at most 400 M, at most 12 x the 300");
    }
}

void LoadLevel(benchmark::State& state) {
    Battle battle;
    // The first entry reads the files; the timed ones find them cached.
    if (!battle.Ready() || !battle.Play("Level1") || !battle.Leave()) {
        state.SkipWithError("the level does not start");
        return;
    }
    const double seconds = MedianSeconds(
        state, [&] { benchmark::DoNotOptimize(battle.Leave()); },
        [&] { benchmark::DoNotOptimize(battle.Play("Level1")); });
    state.counters["median M"] = seconds / FrameCopySeconds();
    state.SetLabel("target: at most 6000 M");
}

void LaunchToMenu(benchmark::State& state) {
    std::optional<Battle> battle;
    const double seconds = MedianSeconds(
        state, [&] { battle.reset(); }, [&] { battle.emplace(); });
    if (!battle->Ready()) state.SkipWithError("the main menu never shows");
    state.counters["median M"] = seconds / FrameCopySeconds();
    state.SetLabel("target: at most 15000 M");
}

// The heap after each level has been entered and left once, and after twenty more levels.
void LevelsEnteredAndLeft(benchmark::State& state) {
    constexpr int kLevels = 20;
    const char* const kNames[] = {"Level1", "Level2", "Level3", "Level4"};
    Battle battle;
    const auto enterAndLeave = [&](int round) { return battle.Play(kNames[round % 4]) && battle.Leave(); };
    std::size_t first = 0;
    std::size_t last = 0;
    for (auto _ : state) {
        // Each level once, so that what stays for good, such as the pictures shared by all, is in place.
        for (int round = 0; round < 4; ++round) {
            if (!enterAndLeave(round)) return state.SkipWithError("a level does not start");
        }
        malloc_trim(0);
        first = HeapInUse();
        for (int round = 0; round < kLevels; ++round) {
            if (!enterAndLeave(round)) return state.SkipWithError("a level does not start");
        }
        malloc_trim(0);
        last = HeapInUse();
    }
    state.counters["growth KB"] = (static_cast<double>(last) - static_cast<double>(first)) / 1024;
    state.SetLabel("target: under 1024 KB");
}

BENCHMARK(BusyBattle)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(Crowd)->Arg(300)->Arg(3000)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(LoadLevel)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(LaunchToMenu)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(LevelsEnteredAndLeft)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
