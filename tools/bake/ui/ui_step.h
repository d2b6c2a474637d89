// Bakes the atlases and the single pictures that content/ui/atlases.txt lists.
#pragma once

#include "bake/pipeline/job.h"

namespace Bake {

std::vector<Job> PlanUi(const Content& content);

}  // namespace Bake
