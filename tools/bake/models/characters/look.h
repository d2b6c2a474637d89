// A character's build, colours and gear, as a file in content/characters/ gives them (see docs/content.md).
#pragma once

#include <optional>

#include "bake/pipeline/source_file.h"
#include "bake/trace/space.h"

namespace Bake {

enum class Rig { Biped, Beast, Dragon, Splash };

// A face, a piece of gear or a weapon. The rig that wears it looks the name up in its own table.
struct Item {
    SourceValue name;
    Colour colour;
    Colour trim;
    float size;
};

struct Look {
    Rig rig;
    // Proportions, 1 being the rig's ordinary build.
    float size, bulk, belly, head, neck, arms, legs, wings;
    float hurry;  // 0 walks upright, 1 sprints.
    float rear;   // How many degrees a beast rises on its hind legs to attack.

    Colour skin = Colour(0.5f);
    Colour underside = Colour(0.5f);
    std::optional<Item> face, weapon, offhand;
    std::vector<Item> gear;
};

// The character, and after it the beast that it rides, if any.
std::vector<Look> ReadLooks(const Path& file);

}  // namespace Bake
