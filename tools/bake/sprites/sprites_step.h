// Renders every frame that the game's animation catalogue names, with a job for each kind of body.
#pragma once

#include "bake/pipeline/job.h"

namespace Bake {

std::vector<Job> PlanSprites(const Content& content);

}  // namespace Bake
