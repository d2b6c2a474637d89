// The synthesiser of the sound effects. A recipe is a few layers, each one statement of content/sound/effects.txt.
#pragma once

#include "bake/audio/wave.h"
#include "bake/pipeline/source_file.h"

namespace Bake {

// How one effect differs from the others made from its recipe.
struct Take {
    float pitch = 1;
    float stretch = 1;  // Of all its times.
    unsigned seed = 0;
};

// Mono, as loud as every other effect, and silent at both ends.
Samples Synthesise(const std::vector<Statement>& layers, const Take& take);

}  // namespace Bake
