// Bakes each content/maps/NAME.map into the folder of general level data called NAME.
#pragma once

#include "bake/pipeline/job.h"

namespace Bake {

std::vector<Job> PlanMaps(const Content& content);

}  // namespace Bake
