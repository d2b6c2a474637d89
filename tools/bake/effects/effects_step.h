// The particle textures, painted by code into the rectangles of the game's frame table.
#pragma once

#include "bake/pipeline/job.h"

namespace Bake {

std::vector<Job> PlanEffects(const Content& content);

}  // namespace Bake
