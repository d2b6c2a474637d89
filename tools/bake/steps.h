// Everything the baker makes.
#pragma once

#include <vector>

#include "bake/pipeline/job.h"

namespace Bake {

std::vector<Step> AllSteps();

}  // namespace Bake
