// The base of the factories that answer something per body kind: bodies, level data, animations, sound actions.
#pragma once

#include "core/ref.h"
#include "model/body_kind.h"

namespace ObjectGenerator {

template <class Product>
class AbstractFactoryObjectBase : public virtual IUnknownObject {
public:
    // A kind that is not `IsCreatable` gives an empty product.
    virtual Product Create(EnumCBody kind) = 0;
};

}  // namespace ObjectGenerator
