// Which sprite files make up each kind's animation. The game loads from this table and the baker renders from it.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "model/body_kind.h"
#include "render/animation/animation_types.h"

enum class Facing {
    Fixed,      // direction 0 only; the files lie in the sheet's own folder
    EightWays,  // a folder for each angle
    FourWays,   // a folder for each angle below 180; the opposite direction looks the same
};

// One movement: a run of numbered frames from one sheet.
struct AnimationClip {
    ID_MOVEMENT movement;
    std::string_view sheet;  // folder below the kind's; empty for a movement that shows nothing
    int firstFrame = 0;
    int frameCount = 1;
    std::int16_t durationMs = 0;
};

struct CatalogueEntry {
    ObjectGenerator::EnumCBody kind;
    float depthOffset = 0;                 // pushes the kind towards the viewer, so that the ground does not clip it
    std::span<const AnimationClip> clips;  // none for a kind that has no sprite
    Facing facing = Facing::EightWays;
    std::string_view root = "Characters";
    std::string_view folder;  // empty: the kind's name
    std::string_view extension = ".png";
};

// One slot of a kind's frame table. Several slots may name the same file.
struct CatalogueFrame {
    ID_MOVEMENT movement;
    int angle;               // the direction that shows it, in degrees
    std::string_view sheet;  // empty for the empty template, which has no file
    int fileAngle;           // the way the model faces in the file
    int number;              // the frame's number within its sheet
    std::string path;        // with backslashes, as the frame cache knows it
};

// An entry for every creatable kind, in kind order.
std::span<const CatalogueEntry> AnimationCatalogue();

// By movement, then angle, then playing order.
std::vector<CatalogueFrame> FramesOf(const CatalogueEntry& entry);
