// Follows the progress of a ChangeImageEffect. Put a ChangeImageEffectDelegate* (convert it first: the bag holds a
// void*) under imageChangeDelegateProperty when creating the effect.
#pragma once

#include "core/ref.h"

namespace Model {
class BasePropertyProcessor;
}

// Both calls get the radius of the rising border under buildingSizeProperty.
class ChangeImageEffectDelegate : public virtual IUnknownObject {
public:
    // From every SetProperty after the whole new picture has been shown. May replace the effect.
    virtual void OnCompleteDisplayNewImage(Model::BasePropertyProcessor* props) = 0;
    // Whenever the picture is composed.
    virtual void OnRadiusOfBorder(Model::BasePropertyProcessor* props) = 0;
};
