/*
 * Turns the points of a player's stroke into a row of fence previews, then builds or discards
 * them. AddNewPoint moves each point to suitable ground, records how many previews exist and lets
 * FillFence lay segments from the point before. That recorded count is what Revert uses to take
 * back exactly the segments of one point. The budget starts from the world's gold and is charged
 * in drawing order, which decides the tint of each segment. Accept hands the segments to the world
 * and Cancel disposes of them; both then reset the manager for the next drawing.
 */
#include "objects/placement/fence_manager.h"

#include <algorithm>
#include <deque>
#include <limits>
#include <optional>
#include <set>

#include "game/field/plane_road.h"
#include "game/world/world.h"
#include "model/game_event.h"
#include "objects/body.h"
#include "objects/body_factory.h"
#include "objects/buildings/fence_controller.h"
#include "render/animation/movement_animation.h"
#include "render/isometry_graphic_engine.h"

namespace {

// A stroke longer than this many points, or a drawing of more segments, is not taken further.
constexpr std::size_t kMaxPoints = 1024;
constexpr std::size_t kMaxPreviews = 4096;
// Every segment is three steps long, so it covers four cells.
constexpr int kStepsPerSegment = 3;
// Neighbouring segments share an end cell: one covers cells 0 to 3 and the next 3 to 6.
constexpr int kCellsPerSegment = kStepsPerSegment + 1;
// How far a point looks for the ground that it stands on, for what blocks it and for a fence to join.
constexpr int kAnchorReach = 5;
constexpr int kBlockerReach = 5;
constexpr int kJoinReach = 2;
constexpr int kGroundReach = 10;

GridCell Clamped(GridCell cell) { return {std::clamp(cell.x, 0, kGridSize - 1), std::clamp(cell.y, 0, kGridSize - 1)}; }

int SquaredDistance(GridCell a, GridCell b) {
    const GridCell d = a - b;
    return d.x * d.x + d.y * d.y;
}

// Zero counts as positive. FillFence is not misled by this, as it takes no step along an axis that
// has no distance left.
int Sign(int value) { return value < 0 ? -1 : 1; }

std::uint16_t StateOf(const PlaneRoad& grid, GridCell cell) { return grid.CellState(Clamped(cell)); }

vector2d<float> PlanePointOf(vector2d<float> cell) {
    const PlaneRoad& grid = *PlaneRoad::Instance();
    return {(cell.x - static_cast<float>(grid.Origin().x)) * grid.CellSize().x,
            (cell.y - static_cast<float>(grid.Origin().y)) * grid.CellSize().y};
}

vector2d<float> PlanePointOf(GridCell cell) { return PlanePointOf(vector2d<float>{float(cell.x), float(cell.y)}); }

// The cell nearest `target` among those within `reach` of `centre` that `accept` takes, scanned column by column;
// on equal distance the first found stays.
template <class Accept>
std::optional<GridCell> NearestInSquare(GridCell centre, int reach, GridCell target, Accept accept) {
    std::optional<GridCell> best;
    int bestDistance = std::numeric_limits<int>::max();
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            // Near the grid's edge several offsets fall on the same border cell. The repeats
            // change nothing, since an equal distance does not replace the best.
            const GridCell cell = Clamped(centre + GridCell{dx, dy});
            if (!accept(cell)) continue;
            const int distance = SquaredDistance(cell, target);
            if (distance < bestDistance) {
                best = cell;
                bestDistance = distance;
            }
        }
    }
    return best;
}

// A point inside a tower's footprint moves to the edge of the footprint nearest to it.
GridCell ClosestOutsideTower(const PlaneRoad& grid, GridCell cell) {
    auto isTower = [&grid](GridCell c) { return (grid.CellState(c) & CellTower) != 0; };
    if (!isTower(cell)) return cell;

    std::set<GridCell, decltype([](GridCell a, GridCell b) { return a.y != b.y ? a.y < b.y : a.x < b.x; })> visited;
    std::deque<GridCell> open{cell};
    visited.insert(cell);
    std::optional<GridCell> best;
    int bestDistance = std::numeric_limits<int>::max();
    while (!open.empty()) {
        const GridCell current = open.front();
        open.pop_front();
        bool onBorder = false;
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                const GridCell next = current + GridCell{dx, dy};
                if (!isTower(next)) {
                    onBorder = true;
                } else if (visited.insert(next).second) {
                    open.push_back(next);
                }
            }
        }
        // The search does not stop at the first border cell. It spreads over diagonals too, so a
        // corner neighbour at squared distance 2 can come up before a direct one at 1.
        if (onBorder && SquaredDistance(current, cell) < bestDistance) {
            best = current;
            bestDistance = SquaredDistance(current, cell);
        }
    }
    return best.value_or(cell);
}

// Moves `cell` to fence ground near it, leaning towards a wall or fence close by so that fences join them.
bool FindValidPoint(const PlaneRoad& grid, GridCell& cell) {
    const GridCell given = cell;
    // The reference is only a target to lean towards. With a blocked cell four to the right, a
    // point moves to the ground nearest that cell, even if it already stood on fence ground.
    std::optional<GridCell> reference = NearestInSquare(given, kBlockerReach, given, [&grid](GridCell c) {
        return (grid.CellState(c) & (CellFenceSolid | CellBlocked)) != 0;
    });
    // Fences close by, and the footprint of a tower that the point falls into.
    for (int dx = -kJoinReach; dx <= kJoinReach; ++dx) {
        for (int dy = -kJoinReach; dy <= kJoinReach; ++dy) {
            const GridCell candidate = given + GridCell{dx, dy};
            const std::uint16_t state = StateOf(grid, candidate);
            std::optional<GridCell> point;
            if (state & CellFence) {
                point = candidate;
            } else if (candidate == given && (state & CellTower)) {
                point = ClosestOutsideTower(grid, given);
            }
            if (point && (!reference || SquaredDistance(*point, given) < SquaredDistance(*reference, given))) {
                reference = point;
            }
        }
    }
    const std::optional<GridCell> ground =
        NearestInSquare(given, kGroundReach, reference.value_or(given),
                        [&grid](GridCell c) { return (grid.CellState(c) & CellFenceGround) != 0; });
    // The caller's cell is left as it was when there is no ground in reach.
    if (!ground) return false;
    cell = *ground;
    return true;
}

FenceController* FenceOf(const CBody& body) { return dynamic_cast<FenceController*>(body.GetController().Get()); }

void SetEffect(CBody& body, EFFECT_ANIMATION effect) {
    if (MovementAnimation* layer = body.Layer(ComplexAnimationType::Body)) layer->SetAnimationEffect(effect);
}

// The cells are released before anything is marked as deallocated. The body is marked even if it
// has no fence controller.
void Dispose(const AutoRef<CBody>& body) {
    if (FenceController* fence = FenceOf(*body)) {
        fence->RemoveFromPlaneRoad();
        fence->MarkObjectAsDeallocated(true);
    }
    body->SetObjectDeallocated(true);
}

int WorldGold() { return CWorld::Instance() ? CWorld::Instance()->GetGold() : 0; }

}  // namespace

FenceManager::FenceManager() = default;

FenceManager::~FenceManager() {
    for (const AutoRef<CBody>& preview : previews_) {
        // Segments that have become real fences are left standing.
        if (FenceController* fence = FenceOf(*preview);
            fence && fence->State() == FenceController::FlagsState::Preview) {
            Dispose(preview);
        }
    }
    DeallocPointer();
}

void FenceManager::CreatePointer() {
    if (pointer_) return;
    pointer_ = ObjectGenerator::AbstractFactoryCBody::Instance()->Create(ObjectGenerator::FencePointer);
    SetEffect(*pointer_, EFFECT_ANIMATION::Glare);
    CWorld::Instance()->AddFence(pointer_);
    IsometryGraphicEngine::Instance()->PushObject(pointer_);
}

void FenceManager::DeallocPointer() {
    if (pointer_) pointer_->SetObjectDeallocated(true);
    pointer_.Reset();
}

// The pointer stands on the anchor and not on the point, because FillFence may move the point to a
// segment end that is not fence ground.
void FenceManager::UpdatePointer() {
    if (!points_.empty() && pointer_) pointer_->SetPositionOnPlane(PlanePointOf(points_.back().anchor));
}

void FenceManager::ShowPreview(vector2d<int> cell, vector3d worldPoint) {
    CreatePointer();
    if (FindValidPoint(*PlaneRoad::Instance(), cell)) {
        pointerCell_ = cell;
        pointerState_ = PointerState::Valid;
        SetEffect(*pointer_, EFFECT_ANIMATION::Glare);
        pointer_->SetPositionOnPlane(PlanePointOf(cell));
    } else if (pointerState_ != PointerState::Valid) {
        // Once the pointer has found ground in this drag, it waits there.
        pointerState_ = PointerState::Invalid;
        SetEffect(*pointer_, EFFECT_ANIMATION::Red);
        pointer_->SetObjectPosition(worldPoint);
    }
}

bool FenceManager::AcceptPointer() {
    state_ = State::AddFirstPoint;
    points_.clear();
    // A drawing that was neither accepted nor cancelled is discarded here before the new one
    // begins.
    for (const AutoRef<CBody>& preview : previews_) Dispose(preview);
    previews_.clear();
    budget_ = WorldGold();
    // Must be read before the state is cleared below. The cell used is the last one where
    // ShowPreview found ground, even if the finger has since moved on.
    const bool onGround = pointerState_ == PointerState::Valid;
    if (onGround) AddNewPoint(pointerCell_, false);
    pointerState_ = PointerState::None;
    return onGround;
}

bool FenceManager::AddNewPoint(vector2d<int> cell, bool continuing) {
    const PlaneRoad& grid = *PlaneRoad::Instance();
    // Tested before Revert, so a move to a place without ground leaves the drawing untouched.
    if (!FindValidPoint(grid, cell)) return false;
    // If only the first point exists, Revert removes it and goes back to the first state, so the
    // switch below sets a new first point.
    if (continuing) Revert();
    // Counted after Revert, so the last point of a full stroke can still be replaced.
    if (points_.size() >= kMaxPoints) return false;

    // The count is taken before any segment of this point is laid. If it is 5 and the point lays
    // three, Revert removes previews until 5 are left.
    points_.push_back({.point = cell, .anchor = cell, .previewCount = previews_.size()});
    switch (state_) {
    case State::AddFirstPoint: AddFirstPoint(); break;
    case State::AddSecondPoint: AddSecondPoint(); break;
    case State::AddNextPoint: AddNextPoint(); break;
    }

    TPoint& last = points_.back();
    const GridCell around = last.point;
    // FillFence may have moved the point, so the ground is looked up again around its final place.
    // If none is near, the anchor stays on the cell found above.
    if (const auto ground = NearestInSquare(
            around, kAnchorReach, around, [&grid](GridCell c) { return (grid.CellState(c) & CellFenceGround) != 0; })) {
        last.anchor = *ground;
    }
    UpdatePointer();
    return true;
}

void FenceManager::AddFirstPoint() {
    state_ = State::AddSecondPoint;
    CreatePointer();
}

void FenceManager::AddSecondPoint() {
    FillFence();
    // A second point too close for a segment leaves the state as it is, so the next point is
    // treated as the second again.
    if (!previews_.empty()) {
        PostGameEvent(GameEventFenceCanBeBuilt, this);
        state_ = State::AddNextPoint;
    }
}

void FenceManager::AddNextPoint() {
    PostGameEvent(GameEventFenceCanBeBuilt, this);
    FillFence();
}

void FenceManager::FillFence() {
    if (points_.size() < 2) return;
    const GridCell from = points_[points_.size() - 2].point;
    const GridCell to = points_.back().point;
    const GridCell step{Sign(to.x - from.x), Sign(to.y - from.y)};

    // From (0,0) to (7,4) the diagonal lays one segment to (3,3) and drops the step to (4,4). The
    // straight run starts again at (3,3), lays a segment to (6,3) and drops the step to (7,3).
    GridCell segmentStart = from;
    auto lay = [&](GridCell direction, auto reached) {
        GridCell walker = segmentStart;
        int steps = 0;
        // Each step changes a coordinate by one, so the walker cannot jump over the value it is
        // waiting for.
        while (!reached(walker)) {
            walker += direction;
            if (++steps < kStepsPerSegment) continue;
            const vector2d<float> centre{(segmentStart.x + walker.x) / 2.0f, (segmentStart.y + walker.y) / 2.0f};
            CreatePreview(centre, segmentStart, direction);
            segmentStart = walker;
            steps = 0;
        }
        return walker;
    };

    // Diagonally while both coordinates differ, then straight along the one that is left; runs too short for a
    // segment are dropped.
    const GridCell diagonalEnd = lay(step, [to](GridCell c) { return c.x == to.x || c.y == to.y; });
    if (diagonalEnd.x != to.x) {
        lay({step.x, 0}, [to](GridCell c) { return c.x == to.x; });
    } else if (diagonalEnd.y != to.y) {
        lay({0, step.y}, [to](GridCell c) { return c.y == to.y; });
    }
    // The next stretch starts where the segments really end, which leaves no gap. It also lets
    // short moves add up: from 0 to 2 lays nothing and puts the point back at 0, and a move to 4
    // then lays 0 to 3.
    points_.back().point = segmentStart;
}

void FenceManager::CreatePreview(vector2d<float> centre, vector2d<int> start, vector2d<int> direction) {
    if (previews_.size() >= kMaxPreviews) return;
    AutoRef<CBody> body = ObjectGenerator::AbstractFactoryCBody::Instance()->Create(ObjectGenerator::FenceWood);
    FenceController* fence = FenceOf(*body);
    if (!fence) return;
    body->SetPositionOnPlane(PlanePointOf(centre));
    fence->SetDirection(direction);
    fence->SetStartPosition(start);
    fence->SetBound(kCellsPerSegment);
    // Direction, start and bound are set before this call. A segment that comes out deallocated is
    // dropped without being drawn, listed or charged.
    fence->initializePreview();
    if (fence->IsDeallocated()) return;
    SetAnimationEffectToFenceItem(*body);
    // A preview goes to the graphic engine only; the world receives it in Accept.
    IsometryGraphicEngine::Instance()->PushObject(body);
    previews_.push_back(body);
}

void FenceManager::SetAnimationEffectToFenceItem(CBody& preview) {
    FenceController* fence = FenceOf(preview);
    if (!fence) return;
    EFFECT_ANIMATION effect = EFFECT_ANIMATION::Red;
    if (fence->CanBeSetAsNormalView()) {
        // The cost is charged even when the gold has run out. With 25 gold and segments at 10 the
        // budget goes 15, 5, -5, so the third turns red. A segment that cannot stand costs
        // nothing.
        budget_ -= fence->Cost();
        if (budget_ >= 0) effect = EFFECT_ANIMATION::Green;
    }
    SetEffect(preview, effect);
}

void FenceManager::update(int /*ms*/) {
    // Every tint charges the budget again, so each pass has to start from the full gold.
    budget_ = WorldGold();
    for (const AutoRef<CBody>& preview : previews_) SetAnimationEffectToFenceItem(*preview);
}

void FenceManager::RemoveLastPreview() {
    // Holds the body while it leaves the list, as it is still needed for the refund and the
    // disposal.
    const AutoRef<CBody> preview = previews_.back();
    previews_.pop_back();
    // Gives back under the same condition that charged it, so a segment that could not stand
    // brings no refund.
    if (FenceController* fence = FenceOf(*preview); fence && fence->CanBeSetAsNormalView()) {
        budget_ += fence->Cost();
    }
    Dispose(preview);
}

bool FenceManager::IsAllBackPointFenceFake() const {
    // True for an empty list as well, so Revert checks the number of points first.
    return std::ranges::all_of(points_, [this](const TPoint& p) { return p.previewCount == previews_.size(); });
}

bool FenceManager::DeletedBackFakePointFence() {
    bool removed = false;
    // A count equal to the present number of previews means that nothing was laid since that point
    // was added.
    while (points_.size() > 1 && points_.back().previewCount == previews_.size()) {
        points_.pop_back();
        removed = true;
    }
    return removed;
}

bool FenceManager::GoToAddFirstPoint() {
    if (!points_.empty()) return false;
    DeallocPointer();
    state_ = State::AddFirstPoint;
    return true;
}

void FenceManager::Revert() {
    // Trailing points without segments go first, and then nothing else is taken. Only when there
    // were none does the last real point go, together with its segments.
    if (points_.size() < 2 || !DeletedBackFakePointFence()) {
        if (!points_.empty()) {
            while (previews_.size() > points_.back().previewCount) RemoveLastPreview();
            points_.pop_back();
        }
        GoToAddFirstPoint();
    }
    // Removing a real point can uncover empty ones. If A and B laid nothing and C laid two
    // segments, taking back C leaves no preview, so B goes as well and A remains.
    if (points_.size() > 1 && IsAllBackPointFenceFake()) DeletedBackFakePointFence();
    UpdatePointer();
    if (points_.size() <= 1) PostGameEvent(GameEventFenceCanNotBeBuilt, this);
}

void FenceManager::Accept() {
    for (const AutoRef<CBody>& preview : previews_) {
        FenceController* fence = FenceOf(*preview);
        if (!fence) continue;
        SetEffect(*preview, EFFECT_ANIMATION::Plain);
        fence->SetNormalView();
        // Asked after SetNormalView, so a segment that did not survive the change is not given to
        // the world.
        if (!fence->IsDeallocated()) CWorld::Instance()->AddFence(preview);
    }
    ResetFenceManager();
}

void FenceManager::Cancel() {
    // Has to happen before the reset, which only empties the list and would leave the segments on
    // the field.
    for (const AutoRef<CBody>& preview : previews_) Dispose(preview);
    ResetFenceManager();
}

// Does not dispose of the previews, because after Accept they live on as fences.
void FenceManager::ResetFenceManager() {
    state_ = State::AddFirstPoint;
    points_.clear();
    previews_.clear();
    pointerState_ = PointerState::None;
    DeallocPointer();
    budget_ = WorldGold();
}
