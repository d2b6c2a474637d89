// One finger, as the touch responders see it.
#pragma once

#include "core/event_arg.h"

namespace Model {

class TouchArg : public EventArg {
public:
    TouchArg() = default;
    TouchArg(float atX, float atY, int id) : x(atX), y(atY), touchId(id) {}

    // In the coordinates of the responder that receives it; at the root, screen pixels with y growing downwards.
    float x = 0;
    float y = 0;
    // Pixels per second. Measured only for pre-begin, move and finish.
    float speedX = 0;
    float speedY = 0;
    // 0 to 14, or -1 in an argument that stands for no real finger.
    int touchId = -1;
};

}  // namespace Model
