// The arguments that game events carry. The poster keeps its argument, usually on the stack; observers borrow it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/notification_center.h"
#include "model/attack_message.h"
#include "model/body_kind.h"
#include "model/characteristics.h"
#include "model/touch_arg.h"

class TouchBaseResponder;

// What a save document resumes. The numbers are stored in the file.
enum SaveStateType : int {
    SaveStateLevelLost = 0,       // the same level, from its start
    SaveStateLevelWon = 1,        // the next level
    SaveStateWaveCheckpoint = 2,  // the running level, at the start of a wave
};

namespace Model {

// A building being dragged from the HUD onto the field.
struct BuildTowerArg : EventArg {
    BuildTowerArg() = default;
    BuildTowerArg(WeakRef<TouchBaseResponder> responder, const TouchArg& touch, ObjectGenerator::EnumCBody kind)
        : responder(std::move(responder)), touch(touch), kind(kind) {}

    WeakRef<TouchBaseResponder> responder;  // owns the drag; `touch` is in its coordinates
    TouchArg touch;                         // its id is -1 when no finger is involved
    ObjectGenerator::EnumCBody kind = ObjectGenerator::EnumCBody::NoneObject;  // FenceWood means the fence pointer
};

// The chosen building, as its panel shows it. A default one says that nothing is chosen.
struct EventArgInfoBuilding : EventArg {
    ObjectGenerator::EnumCBody kind = ObjectGenerator::EnumCBody::NoneObject;
    TowerCharacteristic current;
    TowerCharacteristic next;  // of level -1 when the building cannot be upgraded
    int upgradePrice = 0;
    int repairPrice = 0;
    int sellPrice = 0;
    bool noAnimation = false;  // the prices jump to their values instead of counting
    TouchArg touch;            // where the building is, in user-interface coordinates
};

// The end of a wave, or any other moment that the game can be resumed from.
struct GoldEvent : EventArg {
    GoldEvent(int gold, int attackId, bool needRestore, SaveStateType saveStateType = SaveStateWaveCheckpoint)
        : gold(gold), attackId(attackId), needRestore(needRestore), saveStateType(saveStateType) {}

    int gold;
    int attackId;      // index of the wave that comes next
    bool needRestore;  // false after the last wave: nothing follows, so there is nothing to resume
    SaveStateType saveStateType;
};

struct AttackMessageEventArg : EventArg {
    explicit AttackMessageEventArg(Level::AttackMessage message) : message(std::move(message)) {}

    Level::AttackMessage message;
};

// The buildings that a level offers, in display order.
struct EventArgLoadedLevel : EventArg {
    std::vector<ObjectGenerator::EnumCBody> kinds;
};

struct EventAchievement : EventArg {
    EventAchievement(std::string title, std::string message) : title(std::move(title)), message(std::move(message)) {}

    std::string title;
    std::string message;
};

}  // namespace Model
