/*
 * Runs a fence segment: a straight row of grid cells with a band of bound cells on either side. A
 * preview holds its cells provisionally, and SetNormalView replaces that with a solid hold,
 * charges the gold and reports the fence. The hold is all or nothing, and the cells granted are
 * remembered so that exactly those can be returned. The state in flagsState_ decides how the fence
 * leaves the grid, so it has to change in step with the hold. Loading a game takes the cells
 * afresh through the same path.
 */
#include "objects/buildings/fence_controller.h"

#include <tinyxml.h>

#include <algorithm>
#include <limits>

#include "core/log.h"
#include "core/random.h"
#include "game/field/camera.h"
#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "objects/balance/game_balance.h"
#include "objects/body.h"
#include "particles/base_particle_manager.h"
#include "particles/effect_factory.h"
#include "platform/display_manager.h"
#include "render/animation/movement_animation.h"
#include "render/isometry_graphic_engine.h"
#include "stats/statistics_manager.h"

namespace {

// Sound actions of a building.
constexpr int kSoundDestroyed = 2;
constexpr int kSoundBuilt = 3;

// A hit throws chips now and then, so that a fence under a crowd does not bury the field in them.
constexpr float kChipChance = 0.3f;
// Keeps the fence's foot below the lowest ground it covers, so that no gap shows under it on a slope.
constexpr float kSinkBelowGround = 5;
// What the cells along a segment may answer in sum: one cell next to a tower or the gate, but no more.
constexpr int kMostRefusal = 2;
// A saved band wider than this is no fence of ours.
constexpr int kWidestBand = 8;

// Needed where a search reaches past the fence's own cells and so may step off the grid.
GridCell Clamped(GridCell cell) { return {std::clamp(cell.x, 0, kGridSize - 1), std::clamp(cell.y, 0, kGridSize - 1)}; }

// Accepts the eight neighbouring directions. A zero step is refused because it would pile the
// whole segment onto one cell.
bool IsUnitStep(vector2d<int> step) {
    return step.x >= -1 && step.x <= 1 && step.y >= -1 && step.y <= 1 && (step.x != 0 || step.y != 0);
}

// A missing attribute keeps the value.
void ReadInt(const TiXmlElement* element, const char* name, int& value) {
    if (element) element->QueryIntAttribute(name, &value);
}

// Coordinates that are not found keep the caller's values, and HasValidShape judges the result
// afterwards.
void ReadCell(const TiXmlElement* element, const char* name, vector2d<int>& cell) {
    if (!element) return;
    const TiXmlElement* child = element->FirstChildElement(name);
    ReadInt(child, "X", cell.x);
    ReadInt(child, "Y", cell.y);
}

void WriteCell(TiXmlElement* element, const char* name, vector2d<int> cell) {
    TiXmlElement child(name);
    child.SetAttribute("X", cell.x);
    child.SetAttribute("Y", cell.y);
    element->InsertEndChild(child);
}

}  // namespace

// Takes the fence off the grid however it ends, so no cell stays held for a body that is gone.
FenceController::~FenceController() { RemoveFromPlaneRoad(); }

// From start (10, 4) with direction (1, 1), index 3 is (13, 7).
vector2d<int> FenceController::Cell(int index) const { return start_ + direction_ * index; }

// Steps sideways, at a right angle to the direction. With direction (1, 0) and Cell(index) at (12,
// 5), offset 2 is (12, 3) and offset -2 is (12, 7). Offset 0 is the fence's own cell, so the band
// is 2 * width_ + 1 cells across.
vector2d<int> FenceController::BandCell(int index, int offset) const {
    return Cell(index) + vector2d<int>{direction_.y, -direction_.x} * offset;
}

bool FenceController::HasValidShape() const {
    // Limits the numbers before any cell is worked out from them, since they may come from a saved
    // game.
    if (!IsUnitStep(direction_) || bound_ < 1 || bound_ > kGridSize || width_ < 0 || width_ > kWidestBand) return false;
    // The band is straight, so its four corners tell whether all of it is on the grid.
    for (const int index : {0, bound_ - 1}) {
        for (const int offset : {width_, -width_}) {
            if (!IsInsideGrid(BandCell(index, offset))) return false;
        }
    }
    return true;
}

// Resets the life as well as the cost, so RestoreState must call it before the base class
// restores; a later call would overwrite the restored life.
void FenceController::SetLevel(int level) {
    levelData_.CurrentLevel(level);
    SetLife(levelData_.Current().life);
    cost_ = levelData_.Current().cost;
}

// A fence without life is removed here, which is how a sold one leaves: selling only sets its life
// to zero. The check for deallocation keeps the sound from playing twice when OnHit has already
// dealt with the end.
void FenceController::update(int ms) {
    if (life_ > 0) {
        UpdateAnimationPhys(ms);
        return;
    }
    if (!IsDeallocated()) {
        PlayAction(kSoundDestroyed);
        MarkObjectAsDeallocated(true);
    }
}

// Takes every cell of the segment and its band or none at all. The two holds use separate grid
// calls, and each must be undone by its own counterpart.
bool FenceController::TakeCells(Hold hold) {
    PlaneRoad& grid = *PlaneRoad::Instance();
    int refusal = 0;
    for (int i = 0; i < bound_; ++i) {
        const GridCell cell = Cell(i);
        const FenceAnswer answer = hold == Hold::Preview ? grid.SetFenceAtPoint(cell, body_, IsEndCell(i))
                                                         : grid.SetFenceAtPointWithCollision(cell, body_, IsEndCell(i));
        // Only cells granted outright are recorded for return. Other answers merely add to the
        // refusal, which may reach kMostRefusal over the whole segment before the fence is turned
        // down.
        if (answer == FenceAllowed) heldCells_.push_back(cell);
        refusal += answer;

        bool bandTaken = true;
        // Stops at the first refused band cell, so the list holds only the cells that were really
        // granted.
        for (int offset = width_; offset >= -width_ && bandTaken; --offset) {
            const GridCell side = BandCell(i, offset);
            bandTaken = hold == Hold::Preview ? grid.SetFenceBoundAtPointWith(side, body_)
                                              : grid.SetFenceBoundAtPointWithCollision(side, body_);
            if (bandTaken) heldBandCells_.push_back(side);
        }
        if (!bandTaken || refusal > kMostRefusal) {
            // Returns what earlier steps of the loop took, or a failed attempt would leave cells
            // blocked.
            GiveBackCells(hold);
            return false;
        }
    }
    return true;
}

// The hold must be the one the cells were taken with. The lists are emptied even when the grid no
// longer exists, so a second call does nothing.
void FenceController::GiveBackCells(Hold hold) {
    if (PlaneRoad* grid = PlaneRoad::Instance()) {
        for (const GridCell cell : heldBandCells_) {
            if (hold == Hold::Preview) {
                grid->RemoveFenceBoundAtPointWith(cell, body_);
            } else {
                grid->RemoveFenceBoundAtPointWithCollision(cell, body_);
            }
        }
        for (const GridCell cell : heldCells_) {
            if (hold == Hold::Preview) {
                grid->RemoveFenceAtPoint(cell, body_);
            } else {
                grid->RemoveFenceAtPointCollision(cell, body_);
            }
        }
    }
    heldBandCells_.clear();
    heldCells_.clear();
}

// Leaves the state at NotPlaced, so repeated calls, including the one from the destructor, find
// nothing more to remove.
bool FenceController::RemoveFromPlaneRoad() {
    if (flagsState_ == FlagsState::Preview) {
        RemovePreview();
    } else if (IsPlaced()) {
        RemoveView();
    }
    flagsState_ = FlagsState::NotPlaced;
    return true;
}

float FenceController::LowestGroundAround() const {
    const CellGrid<float>& heights = PlaneRoad::Instance()->Heights();
    float lowest = std::numeric_limits<float>::infinity();
    for (int i = -1; i < bound_; ++i) {
        // Looks one cell beyond the band on both sides: with width_ 1 the offsets run from 2 to
        // -2.
        for (int offset = width_ + 1; offset >= -(width_ + 1); --offset) {
            // Cells off the grid read the height of the nearest edge cell.
            lowest = std::min(lowest, heights[Clamped(BandCell(i, offset))]);
        }
    }
    return lowest;
}

void FenceController::FaceAlongDirection() {
    if (MovementAnimation* layer = Layer()) layer->SetAngle(Camera::AngleOfStep(direction_));
}

void FenceController::initializePreview() {
    SetLevel(0);
    // The shape is tested first, so that the grid is never asked about cells outside it.
    if (!HasValidShape() || !TakeCells(Hold::Preview)) {
        flagsState_ = FlagsState::NotPlaced;
        MarkObjectAsDeallocated(true);
        return;
    }
    flagsState_ = FlagsState::Preview;
    // If the lowest ground is at 12, the foot goes to 7.
    position_.z = LowestGroundAround() - kSinkBelowGround;
    if (MovementAnimation* layer = Layer()) layer->SetMovement(ID_MOVEMENT::Level1);
    FaceAlongDirection();
    UpdateAnimationPhys(0);
}

// A trial run of the solid hold with the same refusal limit. It takes nothing, so it needs no
// rollback, and SetNormalView still has to take the cells itself.
bool FenceController::CanBeSetAsNormalView() const {
    if (!HasValidShape()) return false;
    const PlaneRoad& grid = *PlaneRoad::Instance();
    int refusal = 0;
    for (int i = 0; i < bound_; ++i) {
        refusal += grid.CanFenceAtPointWithCollision(Cell(i), IsEndCell(i));
        if (refusal > kMostRefusal) return false;
        for (int offset = width_; offset >= -width_; --offset) {
            if (!grid.CanFenceBoundAtPointWithCollision(BandCell(i, offset))) return false;
        }
    }
    return true;
}

void FenceController::SetNormalView() {
    // The preview's hold is of the other sort and has to go before the solid one is taken and the
    // state moves on.
    if (flagsState_ == FlagsState::Preview) RemovePreview();
    flagsState_ = FlagsState::NotPlaced;
    if (!HasValidShape() || !TakeCells(Hold::Solid)) {
        MarkObjectAsDeallocated(true);
        return;
    }
    // Set before the payment because RemoveFromPlaneRoad goes by the state: left at NotPlaced, an
    // unpaid fence would keep its solid cells.
    flagsState_ = FlagsState::Intact;
    if (!CWorld::Instance()->IncreaceGoldBy(-cost_, true)) {
        // Unpaid: the segment leaves at once, and its cells with it.
        RemoveFromPlaneRoad();
        MarkObjectAsDeallocated(true);
        return;
    }
    if (IsDeallocated()) return;
    PlayAction(kSoundBuilt);
    if (auto* statistics = Statistics::StatisticsManager::Instance()) statistics->OnFenceCreated(body_, cost_);
}

void FenceController::OnHit(const WeakRef<IUnknownObject>& /*attacker*/, const Model::HitCharacteristic* hit) {
    if (!hit) return;
    // Lowers life_ in place; the lines below judge the new value.
    GameBalance::CalculateHeapWithoutMagic(life_, *hit, defence_);
    if (life_ >= 1) {
        if (Math::RandomFloat() < kChipChance) CreateCodEffect();
        // Only an intact fence needs a new look. Once damaged, it stays so until a repair calls
        // SetSkin.
        if (flagsState_ == FlagsState::Intact) SetSkin();
        return;
    }
    // Several hits may land before the fence is removed; only the first fatal one makes the sound
    // and counts.
    if (!IsDeallocated()) {
        CreateCodEffect();
        PlayAction(kSoundDestroyed);
        // A sold fence was already reported by CalcStatisticOnDestroyBuilding and must not count
        // as lost in battle too.
        if (!soldByPlayer_) {
            if (auto* statistics = Statistics::StatisticsManager::Instance()) statistics->OnFenceDied(body_, cost_);
        }
    }
    MarkObjectAsDeallocated(true);
}

void FenceController::SetSkin() {
    // The half is rounded down: with a maximum of 75 the limit is 37, so 38 is intact and 37 is
    // damaged.
    const bool intact = life_ > (levelData_.Current().maxLife >> 1);
    // Overwrites the state, so this is meant for a standing fence; on a preview it would claim a
    // solid hold that was never taken.
    flagsState_ = intact ? FlagsState::Intact : FlagsState::Damaged;
    if (MovementAnimation* layer = Layer()) {
        layer->SetMovement(intact ? ID_MOVEMENT::Level1 : ID_MOVEMENT::Level1Damaged);
    }
}

void FenceController::CreateCodEffect() {
    // Chips are decoration only, so weak devices go without them.
    if (GetDevicePerfomance() == DevicePerformanceLow) return;
    const AutoRef<CBody> body = GetBodyObjSafe();
    auto* factory = ObjectGenerator::AbstractEffectFactory::Instance();
    if (!body || !factory) return;
    AutoRef<ParticleEngine::BaseParticleManager> chips = factory->Create(ObjectGenerator::EnumEffect::CodFenceEffect);
    if (!chips) return;
    chips->EmitPosition(body->BodyCoordinate(ComplexAnimationType::Body, true));
    chips->EmitDirection({0, 0, 1});
    CWorld::Instance()->AddEffect(chips);
    IsometryGraphicEngine::Instance()->AddEffect(chips);
}

// Called by DestroyBuilding while the life is still untouched, so the loss reflects the fence as
// it stood. It replaces the tower report with the fence's own and adds a burst of chips.
void FenceController::CalcStatisticOnDestroyBuilding() {
    const int value =
        GameBalance::GetInvestment(levelData_) - GameBalance::GetCostForDestroy(levelData_, std::max(0, life_));
    if (auto* statistics = Statistics::StatisticsManager::Instance()) {
        statistics->OnFenceDestroyedByUser(body_, value);
    }
    CreateCodEffect();
}

Model::TowerCharacteristic FenceController::GetBuildingCharacteristic() const {
    // Works on a copy, so putting in the actual life leaves the level data unchanged.
    Model::TowerCharacteristic current = levelData_.Current();
    current.life = life_;
    return current;
}

// RestoreState reads the size, start and direction back under these same names, so both must
// change together.
void FenceController::SaveState(TiXmlElement* element) {
    BaseController::SaveState(element);
    element->SetAttribute("FlagsState", static_cast<int>(flagsState_));
    element->SetAttribute("Width", width_);
    element->SetAttribute("Bound", bound_);
    WriteCell(element, "PlanePosition", start_);
    WriteCell(element, "Direction", direction_);
}

void FenceController::RestoreState(TiXmlElement* element) {
    SetLevel(0);
    BaseController::RestoreState(element);
    if (IsDeallocated()) return;
    // Caps a saved life at the present maximum: 150 saved against a maximum of 120 becomes 120.
    SetLife(std::min(life_, levelData_.Current().maxLife));
    // Only standing fences are saved, and their cells are taken afresh: the saved state is not needed.
    ReadInt(element, "Width", width_);
    ReadInt(element, "Bound", bound_);
    ReadCell(element, "PlanePosition", start_);
    ReadCell(element, "Direction", direction_);
    // With any other state, SetNormalView might try to remove a preview that this object never
    // placed.
    flagsState_ = FlagsState::NotPlaced;
    // SetNormalView would refuse the shape as well; testing it here lets the log say what was
    // wrong with the saved values.
    if (!HasValidShape()) {
        Log("A saved fence at (%d, %d) with direction (%d, %d), %d cells long and %d wide, leaves the field: dropped",
            start_.x, start_.y, direction_.x, direction_.y, bound_, width_);
        MarkObjectAsDeallocated(true);
        return;
    }
    SetNormalView();
    // SetNormalView marks the fence intact, so the look is chosen again from the restored life. If
    // the cells could not be taken, there is nothing standing to show.
    if (IsPlaced()) SetSkin();
    FaceAlongDirection();
    UpdateAnimationPhys(0);
}
