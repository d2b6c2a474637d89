// Finds the cell of the hilly field that shows at a pixel of the map.
#pragma once

#include "core/vector.h"

namespace GeneralPhysAlgorithm {

// Follows the camera's ray through `pixel` of the background picture to the ground. A pixel beside the field gives a
// cell outside the grid.
vector2d<int> FindIntersectCameraOrthoLineToPixelPoint(vector2d<int> pixel);

}  // namespace GeneralPhysAlgorithm
