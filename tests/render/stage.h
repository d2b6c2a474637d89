// The renderer on generated assets, without the rest of the game.
//
// The camera is as plain as it can be: the field point (x, y, z) is the map pixel (x, y - z), at the depth
// y + z + kOriginDepth. The default screen shows the whole map, pixel for pixel.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <vector>

#include "objects/body.h"
#include "render/animation/movement_animation.h"
#include "render/isometry_graphic_engine.h"
#include "render/sprite/sprite_frame.h"
#include "support/headless_host.h"
#include "support/log_capture.h"

namespace Testing {

constexpr int kMapWidth = 1024;
constexpr int kMapHeight = 768;
constexpr int kOriginDepth = -10000;
// A wall in the map that stands this far in front of the ground around it.
constexpr PixelRect kWall{600, 200, 700, 300};
constexpr int kWallDepth = 2000;

constexpr std::uint16_t kRed = 0xF800;
constexpr std::uint16_t kGreen = 0x07E0;
constexpr std::uint16_t kWhite565 = 0xFFFF;

// Differs between any two pixels near each other.
std::uint16_t MapColour(int x, int y);

// An opaque, upright rectangle that stands on its anchor with the middle of its bottom edge.
SpriteFrame Block(int width, int rows, std::uint16_t colour);

class Stage : public testing::Test {
protected:
    using Kind = ObjectGenerator::EnumCBody;

    static HostOptions Tablet() { return {.width = kMapWidth, .height = kMapHeight}; }
    static HostOptions Phone() { return {.width = 1280, .height = 720, .phone = true}; }

    ~Stage() override { Stop(); }

    // Creates the singletons and loads "map"; again, on another screen.
    void Start(HostOptions options = Tablet());

    void WriteFile(const std::string& name, std::span<const std::uint8_t> bytes) const;
    void WriteMap(const std::string& name, int width, int height) const;
    // Writes every file of the kind's animation.
    void WriteFrames(Kind kind, const SpriteFrame& frame) const;

    // A body with one layer, in its first movement, that the renderer draws.
    AutoRef<CBody> AddBody(Kind kind, vector3d position, RENDER_FLAG flag = RENDER_FLAG::EveryFrame);
    static MovementAnimation& LayerOf(const AutoRef<CBody>& body) { return *body->Layer(ComplexAnimationType::Body); }

    static IsometryGraphicEngine& Renderer() { return *IsometryGraphicEngine::Instance(); }
    static PixelRect Window() { return Renderer().GetScreenBox().Window(); }
    static void Render();
    // What the last Render's tiles show at a screen pixel; empty where there is no tile.
    static std::optional<std::uint16_t> Screen(int x, int y);
    // How many pixels of the rectangle are not the bare map's, on the default screen.
    static int PixelsChanged(const PixelRect& rect);

    TempDir assets;
    LogCapture log;
    std::optional<HeadlessHost> host;

private:
    void Stop();
};

}  // namespace Testing
