#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/field/plane_road.h"
#include "game/level/level_specific_data.h"
#include "game/session/game.h"
#include "game/session/session_fixture.h"
#include "game/world/defence_manager.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "objects/body.h"
#include "objects/buildings/gate_controller.h"
#include "objects/placement/building_picker.h"
#include "platform/config_manager.h"
#include "render/isometry_graphic_engine.h"
#include "screens/menus/user_interface.h"
#include "stats/statistics_manager.h"

namespace Testing {
namespace {

using Kind = ObjectGenerator::EnumCBody;

// A level of the shipped game, played from the menu.
class WorldRoundTrip : public SessionTest {
protected:
    void SetUp() override {
        Start();
        // The level's help messages would pause the world that this test steps by hand.
        ConfigManager::Instance()->IsHintsEnabled(false);
        EnterLevel("Level1");
        ASSERT_EQ(Game()->GetUserInterface()->GetBuilderType(), UserInterface::BuilderPlay);
    }

    static CWorld& World() { return *CWorld::Instance(); }

    // Builds a tower on the first free tower ground that the picker accepts.
    static AutoRef<CBody> BuildTower(Kind kind) {
        if (BuildTowers(kind) != 1) return {};
        for (const AutoRef<CBody>& tower : World().Towers()) {
            if (tower->GetBodyType() == kind && !tower->isObjectDeallocated()) return tower;
        }
        return {};
    }

    static std::string Print(const TiXmlNode* node) {
        TiXmlPrinter printer;
        if (node) node->Accept(&printer);
        return printer.CStr();
    }

    static std::string Saved() {
        TiXmlElement world("World");
        World().SaveState(&world);
        return Print(&world);
    }

    static void Restore(const std::string& text) {
        TiXmlDocument document;
        document.Parse(text.c_str());
        auto& balance = *ObjectGenerator::LevelSpecificData::Instance();
        balance.isGameMode = false;
        World().RestoreState(document.RootElement());
        balance.isGameMode = true;
    }
};

TEST_F(WorldRoundTrip, ARestoredWorldHasItsGoldGateDefendersAndTowersBack) {
    const auto& cells = PlaneRoad::Instance()->CellStates();
    const std::vector<std::uint16_t> loadedCells(cells.begin(), cells.end());
    World().SetGold(5000);
    ASSERT_TRUE(BuildTower(Kind::TowerArcher));
    // Until the first wave is on the field, so that walkers hold ground too.
    for (int frame = 0; frame < 2000 && World().Units().empty(); ++frame) World().update(50);
    ASSERT_FALSE(World().Units().empty());
    for (int frame = 0; frame < 20; ++frame) World().update(50);
    World().SetLife(World().GetUpperLimitOfLife() / 2);
    TiXmlDocument before;
    before.Parse(Saved().c_str());
    const TiXmlElement* savedTower =
        before.RootElement()->FirstChildElement("Buildings")->FirstChildElement("Towers")->FirstChildElement("Tower");
    ASSERT_TRUE(savedTower);

    // As a restart of the level does: the renderer lets go of its bodies first, so the towers give back their ground.
    IsometryGraphicEngine::Instance()->RestartLevel();
    ASSERT_TRUE(World().RestartLevel());
    World().SetGold(1);
    EXPECT_TRUE(World().Towers().empty());
    EXPECT_TRUE(std::equal(cells.begin(), cells.end(), loadedCells.begin())) << "the restart left marks on the ground";
    Restore(Print(&before));
    // Restored bodies take their places on their first step.
    World().update(16);

    TiXmlDocument after;
    after.Parse(Saved().c_str());
    for (const char* part : {"Gold", "DefenceManager"}) {
        EXPECT_EQ(Print(after.RootElement()->FirstChildElement(part)),
                  Print(before.RootElement()->FirstChildElement(part)))
            << part;
    }
    ASSERT_EQ(World().Towers().size(), 1u);
    const TiXmlElement* tower =
        after.RootElement()->FirstChildElement("Buildings")->FirstChildElement("Towers")->FirstChildElement("Tower");
    ASSERT_TRUE(tower);
    EXPECT_STREQ(tower->Attribute("Type"), "TowerArcher");
    const TiXmlElement* controller = tower->FirstChildElement("Controller");
    const TiXmlElement* savedController = savedTower->FirstChildElement("Controller");
    for (const char* attribute : {"AmountOfLife", "Level"}) {
        EXPECT_STREQ(controller->Attribute(attribute), savedController->Attribute(attribute)) << attribute;
    }
    for (const char* axis : {"X", "Y"}) {
        EXPECT_STREQ(controller->FirstChildElement("Pos")->Attribute(axis),
                     savedController->FirstChildElement("Pos")->Attribute(axis))
            << axis;
    }
    EXPECT_EQ(World().GetLife(), World().GetUpperLimitOfLife() / 2);
}

}  // namespace
}  // namespace Testing
