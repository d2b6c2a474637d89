/*
 * Keeps one body kind's frames in a table indexed by movement, direction and slot. AddTile fills
 * it through the image cache and also queues frames that are not loaded yet;
 * IsMovementAnimationLoaded drains that queue. The readers check their indices first, so an
 * unknown movement or direction yields 0 or null.
 */
#include "render/animation/animation.h"

#include "platform/image_manager.h"
#include "render/animation/animation_object_manager.h"
#include "render/sprite/image_format.h"

namespace {

int Index(ID_MOVEMENT movement) { return static_cast<int>(movement); }
bool IsValid(ID_MOVEMENT movement) { return Index(movement) >= 0 && Index(movement) < kMovementCount; }

}  // namespace

Animation::Animation(ObjectGenerator::EnumCBody kind) : kind_(kind) {
    AddTile(ID_MOVEMENT::Template, 0, kEmptyFrameName);
}

Animation::~Animation() {
    // The manager's cache holds a plain pointer to this object, which would dangle if it were not
    // cleared here.
    if (auto* manager = AnimationObjectManager::Instance()) manager->DeleteObject(kind_);
}

void Animation::AddTile(ID_MOVEMENT movement, int angle, const char* path) {
    if (!IsValid(movement)) return;
    const AutoRef<ImageFormat> frame = ImageMannagerImp<ImageFormat>::Instance()->LoadFromFile(path);
    // Angles wrap before they pick a direction: -45 becomes 315, which is direction 7.
    const bool added = movements_[Index(movement)].directions[DirectionOfAngle(angle)].push_back(frame);
    if (added && !frame->IsLoaded()) waitingFrames_.push_back(frame);
}

ImageFormat* Animation::GetImageFormat(ID_MOVEMENT movement, int direction, int slot) const {
    if (slot < 0 || slot >= NumberOfFrame(movement, direction)) return nullptr;
    return movements_[Index(movement)].directions[direction][slot].Get();
}

int Animation::NumberOfFrame(ID_MOVEMENT movement, int direction) const {
    if (!IsValid(movement) || direction < 0 || direction >= kDirectionCount) return 0;
    return movements_[Index(movement)].directions[direction].size();
}

// Works from the back and stops at the first unread frame; dropped frames are not checked again.
bool Animation::IsMovementAnimationLoaded() {
    while (!waitingFrames_.empty() && waitingFrames_.back()->IsLoaded()) waitingFrames_.pop_back();
    return waitingFrames_.empty();
}

int Animation::Duration(ID_MOVEMENT movement) const {
    return IsValid(movement) ? movements_[Index(movement)].durationMs : 0;
}

void Animation::SetDuration(ID_MOVEMENT movement, std::int16_t ms) {
    if (IsValid(movement)) movements_[Index(movement)].durationMs = ms;
}
