// Frames laid out side by side for the artist, over the colours of the four kinds of ground.
#pragma once

#include <vector>

#include "bake/pipeline/image.h"
#include "render/sprite/sprite_frame.h"

namespace Bake {

// The rows are equally long, and have their anchors lined up. The ground changes from row to row.
Image ContactSheet(const std::vector<std::vector<SpriteFrame>>& rows);

}  // namespace Bake
