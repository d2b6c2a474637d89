/*
 * Names each step of the bake, pairs it with the function that plans its jobs, and stamps it with
 * a version strung together from folder hashes. The step table calls Code once per row, so a
 * changed hash alters the version of just the steps that list that folder, while the pipeline hash
 * goes into all of them.
 */
#include "bake/steps.h"

#include <initializer_list>
#include <map>

#include "bake/audio/audio_steps.h"
#include "bake/effects/effects_step.h"
#include "bake/maps/maps_step.h"
#include "bake/pack/pack_step.h"
#include "bake/sprites/sprites_step.h"
#include "bake/ui/ui_step.h"

namespace Bake {
namespace {

// The version of the code in these folders of tools/bake/, and in the one that every step uses.
std::string Code(std::initializer_list<std::string_view> folders) {
    static const std::map<std::string_view, std::string_view> kHashes = {
#include "code_hashes.inc"
    };
    std::string version(kHashes.at("pipeline"));
    for (std::string_view folder : folders) {
        // Stops a misspelt folder with a named error, where at() would throw a bare out_of_range.
        if (!kHashes.contains(folder)) throw BakeError("tools/bake/steps.cpp", "no folder " + std::string(folder));
        version += kHashes.at(folder);
    }
    return version;
}

}  // namespace

// A folder left out of a row's list has no effect on that row's version, so list every folder the
// step's code draws on.
std::vector<Step> AllSteps() {
    return {
        {"pack", PlanPack, Code({"pack"})},
        {"maps", PlanMaps, Code({"maps", "trace"})},
        {"ui", PlanUi, Code({"ui", "maps", "models", "trace"})},
        {"sprites", PlanSprites, Code({"sprites", "models", "trace"})},
        {"sound", PlanSound, Code({"audio"})},
        {"music", PlanMusic, Code({"audio"})},
        {"effects", PlanEffects, Code({"effects"})},
    };
}

}  // namespace Bake
