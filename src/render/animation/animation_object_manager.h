// Hands out animation layers by body kind. A kind's frames are loaded for its first layer and go with its last.
#pragma once

#include <array>

#include "core/singleton.h"
#include "model/kind_factory.h"

class Animation;
class MovementAnimation;

namespace ObjectGenerator {

class AnimationLoaderBase : public AbstractFactoryObjectBase<AutoRef<Animation>> {};

// Reads the frames that the catalogue lists; a kind without a sprite gives an empty handle.
class AnimationLoaderConcrete : public AnimationLoaderBase {
public:
    AutoRef<Animation> Create(EnumCBody kind) override;
};

}  // namespace ObjectGenerator

class AnimationObjectManager : public IUnknownObject, public SingletonBase<AnimationObjectManager> {
public:
    AnimationObjectManager();

    // Always a new layer; for a kind without a sprite, one that draws nothing.
    AutoRef<MovementAnimation> LoadObject(ObjectGenerator::EnumCBody kind);
    // Forgets a kind's frame table; for the table's destructor.
    void DeleteObject(ObjectGenerator::EnumCBody kind);

private:
    std::array<Animation*, ObjectGenerator::kBodyKindCount> cache_{};  // owned by their layers
    AutoRef<ObjectGenerator::AnimationLoaderBase> loader_;
};
