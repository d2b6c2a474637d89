// A battle on a real level, started the way the player starts one, and filled with monsters, towers and fences
// through the game's own factories. The same seed gives the same battle.
#pragma once

#include <optional>
#include <random>

#include "core/autorelease_pool.h"
#include "model/body_kind.h"

#include "support/headless_host.h"

class CGame;

namespace Testing {

class Battle {
public:
    static constexpr char kSeason[] = "Season_Lite_1";

    // Launches the game, with its random numbers seeded, and runs it until the main menu is up; Ready() is false when
    // it never is.
    explicit Battle(HostOptions options = {}, unsigned seed = 1);
    ~Battle();

    bool Ready() const { return ready_; }
    CGame* Game();
    HeadlessHost& Host() { return *host_; }
    void Frames(int count);

    // Enters a level of the first season from the menu and runs until the battle takes touches; false when it
    // never does. Seeds the game's random numbers with `seed` first.
    bool Play(const char* level, unsigned seed = 1);
    // Leaves the battle for the main menu.
    bool Leave();

    // Rich enough for any number of towers and fences.
    static void FillTreasury();
    // Stops the waves of the level, so that only what is added here fights.
    static void StopWaves();

    // Adds `count` monsters of the kinds given, in turn, on cells of the road spread over the whole map.
    int AddMonsters(std::initializer_list<ObjectGenerator::EnumCBody> kinds, int count);
    // Where AddTowers builds. Either way the game holds each tower to the player's rule: its footprint on free tower
    // ground, and its margin clear of every other tower's.
    enum class TowerLayout {
        // The cells nearest the road first, each tried in turn. A refused tower keeps its place in the world's list
        // of towers until the next frame, so after some hundreds of refusals no more are tried.
        NearRoad,
        // Of several sweeps across the ground near the road, the one that stands the most towers, tried on the grid
        // alone first: every tower built stands.
        Packed,
    };
    // Builds up to `count` towers of the kinds given, in turn. Answers how many stand.
    int AddTowers(std::initializer_list<ObjectGenerator::EnumCBody> kinds, int count,
                  TowerLayout layout = TowerLayout::NearRoad);
    // Draws fences of up to `segments` segments in short strokes on fence ground near the road. Answers how many
    // the world holds.
    int AddFences(int segments);

private:
    std::optional<HeadlessHost> host_;
    std::optional<AutoreleasePool> pool_;
    std::mt19937 random_{1};
    bool ready_ = false;
};

}  // namespace Testing
