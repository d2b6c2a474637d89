// Small things that both characters and buildings are decorated with.
#pragma once

#include "bake/trace/model.h"

namespace Bake {

Material Gold();
Material Steel();
Material Iron();
Material Bone();
Material Leather();
Material Timber();
Material Dark();  // Doorways, eye slits, mouths.

// These stand on the origin. `phase` runs through 0 to 1 as the thing moves.
Model Fire(float radius, float height, float phase = 0);
Model Crystal(float radius, float height, Colour colour);
Model Pennant(float poleHeight, float length, Colour colour, float phase = 0);  // Flying towards -x.

Model Skull(float radius);
Model Arrow(Vec3 nock, Vec3 tip, float radius);
Model Spark(Vec3 from, Vec3 to, float radius, Colour colour, int seed);  // A zigzag of lightning.

}  // namespace Bake
