// The distant, flickering bolts at the top of the menus. UiPointToField gives their ends.
#pragma once

#include "core/random.h"
#include "particles/weapons/lightning.h"

namespace ParticleEngine {

class pLightningUI : public pLightning {
public:
    using pLightning::pLightning;

    int ColorAlphaUppLimit() const override { return 70 + Math::RandomInt() % 21; }
    int ColorAlphaDelta() const override { return 5 + Math::RandomInt() % 10; }
};

}  // namespace ParticleEngine
