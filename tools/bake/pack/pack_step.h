// Files that need no baking: content/pack/ is copied into the asset pack as it is.
#pragma once

#include "bake/pipeline/job.h"

namespace Bake {

std::vector<Job> PlanPack(const Content& content);

}  // namespace Bake
