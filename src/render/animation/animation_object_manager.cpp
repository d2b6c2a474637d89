/*
 * Builds frame tables from the catalogue and shares each one among the layers of its kind.
 * LoadObject reuses a cached table or has the loader create it, and the table's destructor calls
 * DeleteObject to empty the slot.
 */
#include "render/animation/animation_object_manager.h"

#include "render/animation/animation.h"
#include "render/animation/animation_catalogue.h"
#include "render/animation/movement_animation.h"

using ObjectGenerator::EnumCBody;

AutoRef<Animation> ObjectGenerator::AnimationLoaderConcrete::Create(EnumCBody kind) {
    if (!IsCreatable(kind)) return nullptr;
    // The check above must come first, because the catalogue has entries for creatable kinds only.
    const CatalogueEntry& entry = AnimationCatalogue()[Index(kind)];
    if (entry.clips.empty()) return nullptr;

    auto animation = MakeRef<Animation>(kind);
    animation->SetDepthOffset(entry.depthOffset);
    for (const CatalogueFrame& frame : FramesOf(entry)) {
        animation->AddTile(frame.movement, frame.angle, frame.path.c_str());
    }
    for (const AnimationClip& clip : entry.clips) animation->SetDuration(clip.movement, clip.durationMs);
    return animation;
}

AnimationObjectManager::AnimationObjectManager() : loader_(MakeRef<ObjectGenerator::AnimationLoaderConcrete>()) {}

AutoRef<MovementAnimation> AnimationObjectManager::LoadObject(EnumCBody kind) {
    auto layer = MakeRef<MovementAnimation>();
    if (!IsCreatable(kind)) return layer;

    // A reference to the slot itself, so that the assignment below updates the cache. The plain
    // pointer keeps no table alive; the layers do.
    Animation*& cached = cache_[Index(kind)];
    layer->SetAnimation(cached ? Retain(cached) : loader_->Create(kind));
    cached = layer->FrameTable();
    return layer;
}

void AnimationObjectManager::DeleteObject(EnumCBody kind) {
    if (IsCreatable(kind)) cache_[Index(kind)] = nullptr;
}
