// The ray-traced pictures inside the interface's drawings: the game's own models, staged by content/ui/scenes/*.scene.
#pragma once

#include "bake/pipeline/image.h"
#include "bake/pipeline/job.h"

namespace Bake {

// What a scene reads, itself first.
std::vector<Path> SceneInputs(const std::string& name);

// Transparent where there is only sky.
Image RenderScene(const Content& content, const std::string& name);

}  // namespace Bake
