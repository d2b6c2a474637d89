// Bakes content/sound/effects.txt into the effects and their group file, and content/music/*.score into MP3 tracks.
#pragma once

#include "bake/pipeline/job.h"

namespace Bake {

std::vector<Job> PlanSound(const Content& content);
std::vector<Job> PlanMusic(const Content& content);

}  // namespace Bake
