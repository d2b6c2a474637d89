/*
 * Bodies are collected with their positions, linked into a 2-d tree inside one vector, and
 * searched for those a circle reaches. AddObject only appends, BuildBSPTree links the entries by
 * index, and FindIntersectionCircleWithObject follows the links, offering bodies to the delegate
 * until it accepts one. Build and walk both start on the X axis and switch axis at each level, and
 * must go on agreeing in this. Positions stay as added, while attackability is asked during the
 * query.
 */
#include "game/field/fast_object_collision_detection.h"

#include <cmath>

#include "core/fast_math.h"
#include "objects/balance/game_object_relationship.h"
#include "objects/base_controller.h"
#include "objects/body.h"

namespace Collision {

namespace {

// How much nearer or farther a body is reached for each unit of the root of its height below the asking point.
constexpr float kHeightReach = 16;

// Negative when the asking point is above: a body below is reached from farther away, one above only from nearer.
float HeightTerm(float askingZ, float bodyZ) {
    // An asking point 16 above a body gives about -4, which kHeightReach turns into 64 units of
    // extra reach; 16 below it, the body has to be 64 units nearer.
    const float h = askingZ - bodyZ;
    const float root = fastSquareRoot(std::fabs(h));
    return h >= 0 ? -root : root;
}

bool CanOffer(const SimpleBoxShapeCircle& circle, const AutoRef<CBody>& body) {
    const auto* relations = ObjectGenerator::GameObjectRelationShip::Instance();
    if (!body || !relations || !relations->IsObjectCanAttackObject(circle.askingKind, body->GetBodyType())) {
        return false;
    }
    const AutoRef<BaseController>& controller = body->GetController();
    return controller && controller->isCanBeAttacked();
}

}  // namespace

FastObjectCollisionDetection::FastObjectCollisionDetection() { entries_.reserve(kCapacity); }

FastObjectCollisionDetection::~FastObjectCollisionDetection() = default;

void FastObjectCollisionDetection::AddObject(SimpleBoxShape shape) {
    if (entries_.size() >= static_cast<std::size_t>(kCapacity)) return;
    lowestZ_ = std::min(lowestZ_, shape.position.z);
    entries_.push_back({std::move(shape.body), shape.position, kNone, kNone});
}

void FastObjectCollisionDetection::ClearObjects() {
    entries_.clear();
    // The root must go with the entries, or a query before the next build would index an empty
    // vector.
    root_ = kNone;
    lowestZ_ = std::numeric_limits<float>::infinity();
}

void FastObjectCollisionDetection::BuildBSPTree() {
    root_ = kNone;
    for (Entry& entry : entries_) entry.lower = entry.upper = kNone;
    if (entries_.size() == 1) {
        root_ = 0;
    } else if (entries_.size() > 1) {
        root_ = MadeRecursiveBSP(Axis::X, 0, static_cast<int>(entries_.size()) - 1);
    }
}

std::int16_t FastObjectCollisionDetection::MadeRecursiveBSP(Axis axis, int lo, int hi) {
    if (lo > hi) return kNone;
    const auto key = [&](int index) { return Along(axis, entries_[index].position); };
    if (lo == hi) {
        entries_[lo].lower = entries_[lo].upper = kNone;
        return static_cast<std::int16_t>(lo);
    }

    // Partitions around the middle key: lo..j then holds keys up to split, i..hi keys from split
    // on, and equal keys may lie on either side. Keys 1, 3, 5 end with i = 2 and j = 0, so the 3
    // left between them becomes the node.
    const float split = key((lo + hi) / 2);
    int i = lo;
    int j = hi;
    while (i <= j) {
        while (key(i) < split) ++i;
        while (key(j) > split) --j;
        if (i <= j) {
            std::swap(entries_[i], entries_[j]);
            ++i;
            --j;
        }
    }

    const Axis next = Other(axis);
    int node;
    std::int16_t lower;
    std::int16_t upper;
    if (i - j == 2) {
        node = j + 1;
        lower = MadeRecursiveBSP(next, lo, j);
        upper = MadeRecursiveBSP(next, i, hi);
    } else if (j >= lo) {
        // With no entry left between the halves, the largest of the lower half moves to its end
        // and becomes the node. The swap comes before the recursion, because it would make the
        // child indexes wrong afterwards.
        int largest = lo;
        for (int k = lo + 1; k <= j; ++k) {
            if (key(k) > key(largest)) largest = k;
        }
        std::swap(entries_[largest], entries_[j]);
        node = j;
        lower = MadeRecursiveBSP(next, lo, j - 1);
        upper = MadeRecursiveBSP(next, i, hi);
    } else {
        int smallest = i;
        for (int k = i + 1; k <= hi; ++k) {
            if (key(k) < key(smallest)) smallest = k;
        }
        std::swap(entries_[smallest], entries_[i]);
        node = i;
        lower = kNone;
        upper = MadeRecursiveBSP(next, i + 1, hi);
    }
    entries_[node].lower = lower;
    entries_[node].upper = upper;
    return static_cast<std::int16_t>(node);
}

bool FastObjectCollisionDetection::FindIntersectionCircleWithObject(const SimpleBoxShapeCircle& circle) const {
    if (root_ == kNone || !circle.delegate) return false;
    // No entry lies below lowestZ_, so this term is a bound on how much height can help.
    return Walk(Axis::X, root_, circle, HeightTerm(circle.centre.z, lowestZ_));
}

bool FastObjectCollisionDetection::Walk(Axis axis, int node, const SimpleBoxShapeCircle& circle,
                                        float bestHeightTerm) const {
    if (node == kNone) return false;
    const Entry& entry = entries_[node];
    const float dx = circle.centre.x - entry.position.x;
    const float dy = circle.centre.y - entry.position.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    if (distance + kHeightReach * HeightTerm(circle.centre.z, entry.position.z) < circle.radius &&
        CanOffer(circle, entry.body) && circle.delegate->OnDetermineIntersection(entry.body)) {
        return true;
    }

    const Axis next = Other(axis);
    const float centre = Along(axis, circle.centre);
    const float line = Along(axis, entry.position);
    if (std::fabs(centre - line) + kHeightReach * bestHeightTerm < circle.radius) {
        if (Walk(next, entry.upper, circle, bestHeightTerm)) return true;
        return Walk(next, entry.lower, circle, bestHeightTerm);
    }
    return Walk(next, centre > line ? entry.upper : entry.lower, circle, bestHeightTerm);
}

}  // namespace Collision
