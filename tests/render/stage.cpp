/*
 * Builds a small world for the renderer and reads back what it draws. Start writes a camera, a map
 * and a few pictures to a temporary directory, creates the services and loads the map; Stop takes
 * all this down again. Tests then write sprite frames, add bodies that use them, and call Render.
 * Screen looks a pixel up in the recorded draw calls, and PixelsChanged compares such pixels with
 * MapColour, the same function that painted the map.
 */
#include "stage.h"

#include <algorithm>
#include <cstring>

#include "core/random.h"
#include "engine/image.h"
#include "game/field/camera.h"
#include "game/field/camera_file.h"
#include "game/field/plane_road.h"
#include "model/game_event.h"
#include "objects/base_controller.h"
#include "platform/config_manager.h"
#include "platform/files.h"
#include "platform/graphics/iw_gx.h"
#include "platform/image_manager.h"
#include "platform/reset.h"
#include "render/animation/animation_catalogue.h"
#include "render/animation/animation_object_manager.h"
#include "render/graphics_mode.h"
#include "render/scene/depth_map_file.h"
#include "render/sprite/image_format.h"
#include "render/sprite/pixel.h"
#include "render/tower_shape_radius.h"
#include "support/services.h"

namespace Testing {
namespace {

// Passes time on to the layer's animation and ignores everything else, so a body stays where a
// test put it.
class StandingController final : public BaseController {
    void update(int ms) override { Layer()->update(ms); }
    void OnHit(const WeakRef<IUnknownObject>&, const Model::HitCharacteristic*) override {}
    bool IsDeathState() const override { return false; }
    bool IsStandStillState() const override { return false; }
    void ThisObjectAttackImp(const WeakRef<CBody>&) override {}
};

// The rows are what x, y, z and the origin add to the column, the upward axis and the depth. For
// example (0, 100, 30) gives -100 + 30 = -70 upwards, which is map row 70, and depth 100 + 30 -
// 10000 = -9870.
constexpr CameraFile kCamera{
    .projection = {{1, 0, 0}, {0, -1, 1}, {0, 1, 1}, {0, 0, kOriginDepth}}, .scaleX = 1, .scaleY = 1};

using StageServices = Services<GameEventBus, ConfigManager, ImageMannagerImp<ImageFormat>, AnimationObjectManager,
                               TowerShapeRadius, PlaneRoad, DisplayManager, Camera, IsometryGraphicEngine>;

}  // namespace

// Pixel (281, 187) gets red 281 % 31 = 2, green 187 % 61 = 4 and blue (9 + 3) % 29 = 12. Red stays
// below 31 and green below 61, so kRed, kGreen and kWhite565 do not occur in the map. Distant
// pixels can share a colour, as (31, 0) and (0, 61) do.
std::uint16_t MapColour(int x, int y) { return FromChannels(x % 31, y % 61, (x / 31 + y / 61) % 29); }

SpriteFrame Block(int width, int rows, std::uint16_t colour) {
    SpriteFrame frame{.width = width, .centre = {std::int16_t(width / 2), std::int16_t(rows)}};
    frame.rowStarts.assign(rows, 0);
    frame.rowEnds.assign(rows, std::int16_t(width));
    frame.texels.assign(width * rows, colour);
    frame.alphas.assign(width * rows, 255);
    // Depth grows by one per row upwards, as the camera's y + z does along an upright surface: 20
    // rows run from 20 at the top to 1 at the bottom.
    for (int row = 0; row < rows; ++row) frame.depths.insert(frame.depths.end(), width, std::int16_t(rows - row));
    return frame;
}

void Stage::Start(HostOptions options) {
    // Lets a test start again with other options. The asset directory outlives this, so files a
    // test wrote before Start are still there when the map loads.
    Stop();
    options.assets = assets.Path();
    host.emplace(options);

    WriteFile(kCameraFileName, WriteCameraFile(kCamera));
    WriteMap("map", kMapWidth, kMapHeight);
    std::filesystem::create_directories(assets.Path() / "Effects");
    for (const char* name : {"Effect1@2x.png", "Effect2@2x.png", "effect_empty.png"}) {
        Engine::Image{1, 1, {255, 255, 255, 255}}.SaveAsRgb(assets.Path() / "Effects" / name);
    }

    InitFastMath();
    Math::SetRandomSeed(1);
    Math::InitStatictic();
    InitGraphicsMode();
    StageServices::Initialize();
    ASSERT_TRUE(Renderer().LoadFromFile("map"));
    // Tests see only what is logged after start-up. If the map fails to load, the assertion above
    // returns first and the lines are kept.
    log.lines.clear();
}

void Stage::Stop() {
    // Without a host nothing was started, or it is already stopped; the destructor relies on this.
    if (!host) return;
    // The reverse of Start: the services go while graphics and host still exist, and the host goes
    // last.
    StageServices::Terminate();
    IwGxTerminate();
    ResetPlatformState();
    host.reset();
}

void Stage::WriteFile(const std::string& name, std::span<const std::uint8_t> bytes) const {
    assets.Write(PlatformPathFormatOrigin(name), {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

void Stage::WriteMap(const std::string& name, int width, int height) const {
    Engine::Image picture{width, height};
    std::vector<std::int16_t> depths;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // With the low bits set, which loading must drop.
            const std::uint16_t colour = MapColour(x, y);
            for (const int byte : {Red5(colour) << 3 | 7, Green6(colour) << 2 | 3, Blue5(colour) << 3 | 7, 255}) {
                picture.pixels.push_back(std::uint8_t(byte));
            }
            // Ground has the depth the camera gives to a field point of height 0, so bodies and
            // map can be compared. Row 250 is at -9750, or at -7750 inside the wall; the values of
            // the default map, -10000 to -7233, fit into 16 bits.
            depths.push_back(std::int16_t(kOriginDepth + y + (kWall.Contains(x, y) ? kWallDepth : 0)));
        }
    }
    picture.SaveAsRgb(assets.Path() / (name + kMapPictureSuffix));
    WriteFile(name + kDepthMapSuffix, WriteDepthMap(depths));
}

void Stage::WriteFrames(Kind kind, const SpriteFrame& frame) const {
    const auto bytes = WriteSpriteFrame(frame);
    // The same picture goes into each slot that names a sheet, so the body looks alike at whatever
    // moment of its animation it is drawn.
    for (const CatalogueFrame& slot : FramesOf(AnimationCatalogue()[Index(kind)])) {
        if (!slot.sheet.empty()) WriteFile(slot.path, bytes);
    }
}

AutoRef<CBody> Stage::AddBody(Kind kind, vector3d position, RENDER_FLAG flag) {
    const auto layer = AnimationObjectManager::Instance()->LoadObject(kind);
    // The kind needs at least one clip in the catalogue, as the first one supplies the movement.
    layer->SetMovement(AnimationCatalogue()[Index(kind)].clips.front().movement);
    layer->renderFlag = flag;

    auto body = MakeRef<CBody>();
    body->SetTile(layer, ComplexAnimationType::Body);
    body->SetController(MakeRef<StandingController>());
    body->SetBodyType(kind);
    body->SetObjectPosition(position);
    Renderer().PushObject(body);
    return body;
}

void Stage::Render() {
    IwGxClearState();
    Renderer().render(0);
    Renderer().ResetRenderingParam();
}

std::optional<std::uint16_t> Stage::Screen(int x, int y) {
    // Half a pixel is added to aim at the pixel's middle, away from the edges where tiles meet.
    const vector2d<float> at = Adaptation::EngineCoordinateFromScreen({float(x) + 0.5f, float(y) + 0.5f});
    for (const TRenderNode& node : IwGxDrawRenderNodes()) {
        const auto* texture = static_cast<const RecordedTexture*>(node.material.EngineTexture().get());
        // Only RGB565 textures count as tiles, so whatever is drawn in another format is passed
        // over. The first tile that covers the point gives the answer.
        if (!texture || texture->Format() != Engine::PixelFormat::RGB565) continue;
        const Engine::Vertex& from = node.quads[0].topLeft;
        const Engine::Vertex& to = node.quads[0].bottomRight;
        const float across = (at.x - from.x) / (to.x - from.x);
        const float down = (at.y - from.y) / (to.y - from.y);
        // The far edges are excluded, so a point on the seam between two tiles belongs to just one
        // of them.
        if (across < 0 || across >= 1 || down < 0 || down >= 1) continue;

        // The place within the quad becomes a place within the texture: halfway between u = 0 and
        // u = 0.5 of a texture 256 wide is column 64.
        const int column = int(std::lerp(from.u, to.u, across) * float(texture->Width()));
        const int row = int(std::lerp(from.v, to.v, down) * float(texture->Height()));
        std::uint16_t colour = 0;
        std::memcpy(&colour, &texture->texels.at(sizeof colour * (row * texture->Width() + column)), sizeof colour);
        return colour;
    }
    return std::nullopt;
}

int Stage::PixelsChanged(const PixelRect& rect) {
    int changed = 0;
    for (int y = rect.top; y < rect.bottom; ++y) {
        // A pixel without a tile is an empty optional, which differs from every colour and so
        // counts as changed.
        for (int x = rect.left; x < rect.right; ++x) changed += Screen(x, y) != MapColour(x, y);
    }
    return changed;
}

}  // namespace Testing
