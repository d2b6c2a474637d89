// The renderer's lifetime, and the loading of a level's map.
#include "core/log.h"
#include "model/game_event.h"
#include "model/properties.h"
#include "particles/base_particle_manager.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/graphics/image.h"
#include "platform/graphics/texture.h"
#include "render/animation/base_animation_effect.h"
#include "render/graphics_mode.h"
#include "render/isometry_graphic_engine.h"
#include "render/scene/depth_map_file.h"
#include "render/sprite/pixel.h"
#include "render/water/wave_engine.h"
#include "ui/drawing/texture.h"

namespace {

constexpr vector2d<int> kStandardMapSize{1024, 768};
constexpr int kColourChannels = 3;

// An HD map has more pixels to scroll through.
constexpr float kHdTabletDragFactor = 3;
constexpr float kHdIPadDragFactor = 6;

vector2d<int> StandardMapSize() {
    const vector2d<int> size = kStandardMapSize * PixelDensity();
    return {DisplayManager::ScaleGraphics(size.x), DisplayManager::ScaleGraphics(size.y)};
}

// Steps from row to row by the pitch, since rows may be padded, but writes the colours without
// gaps, so `colours` needs room for width x height of them. Only the first three bytes of each
// pixel are read, which is why LoadPicture turns away pictures with fewer.
void ConvertToRgb565(const CIwImage& picture, std::uint16_t* colours) {
    const int bytesPerPixel = picture.GetBytesPerPixel();
    const int width = picture.GetWidth();
    for (int y = 0; y < picture.GetHeight(); ++y) {
        const std::uint8_t* pixel = picture.GetTexels() + std::ptrdiff_t{y} * picture.GetPitch();
        for (int x = 0; x < width; ++x, pixel += bytesPerPixel) *colours++ = PackRgb565(pixel[0], pixel[1], pixel[2]);
    }
}

}  // namespace

IsometryGraphicEngine::IsometryGraphicEngine() {
    texturePool_.SetOwner(this);
    BaseAnimationEffect::InitializeStaticData();
    // Comes before ComputeScreenSizes, because this handler carries a changed scale into
    // screenBox_, whose view size GrowWindowCopy goes by.
    ObserveGameEvent(GameEventScalingFactorChanged, this, &IsometryGraphicEngine::OnGameScalingFactorCanged);
    water_ = MakeRef<WaveEngine>();
    InitBaseScreenData();
    // Slow devices are short of memory too, and hold the effect textures only during a level.
    if (!IsLowEndDevice()) LoadEffectTextures();
    ComputeScreenSizes();
}

IsometryGraphicEngine::~IsometryGraphicEngine() {
    BaseAnimationEffect::TerminateStaticData();
    StopObservingGameEvents(this);
    CleanTexture();
    FreeResources();
}

void IsometryGraphicEngine::InitBaseScreenData() {
    if (DisplayManager::IsPadScreen() && DisplayManager::IsSupportHD()) {
        dragFactor_ = DeviceManager::IsIPad() ? kHdIPadDragFactor : kHdTabletDragFactor;
    }
    ResizeMap(DisplayManager::Instance()->GetScreenFullGameSize());
    ResetScrollParameters();
}

// Zooms out for a moment, to make room for the largest window before the first frame.
void IsometryGraphicEngine::ComputeScreenSizes() {
    DisplayManager& display = *DisplayManager::Instance();
    display.ChangeScale(DisplayManager::GetMaxScaling() / DisplayManager::GetNormalScaling(), false);
    GrowWindowCopy();
    display.ChangeScale(1, false);
}

// Loads only what is missing, so it does nothing where FreeResources has kept the textures.
void IsometryGraphicEngine::LoadEffectTextures() {
    auto& [particles, lightning] = effectTextures_;
    if (!particles) {
        particles = std::make_unique<CIwTexture>();
        particles->LoadFromFile(GetResourceUIPath("\\Effects\\Effect1.png"));
        particles->Upload();
    }
    if (!lightning) {
        lightning = UserInterface::UITexture::LoadTextureToOptimizedFormat(GetResourceUIPath("\\Effects\\Effect2.png"));
        lightning->mipMapping = false;
        lightning->Upload();
    }
}

// FreeResources drops the effect textures on slow devices, so they are loaded again after it. If
// the picture fails, an empty map of the standard size is left. If only the depths fail, the
// picture stays and every depth is the farthest.
bool IsometryGraphicEngine::LoadFromFile(const char* name) {
    CleanTexture();
    FreeResources();
    if (IsLowEndDevice()) LoadEffectTextures();
    renderState_ = true;

    const std::string map = name;
    const bool loaded = LoadPicture(GetResourceImagePath(map + kMapPictureSuffix)) &&
                        LoadDepths(GetResourceImagePath(map + kDepthMapSuffix));
    // Needed even when the depths fail, because ResizeMap filled live_ before the picture was
    // read.
    live_ = pristine_;
    if (!loaded) return false;

    const PixelRect window = screenBox_.Window();
    // Centres the window: on a map 2048 wide, a window 1024 wide gets its left edge at 512.
    screenBox_.LowerLeft((mapSize_ - vector2d<int>{window.Width(), window.Height()}) / 2);
    Initialise(false);
    water_->LoadFromFile(map, pristine_.colours, mapSize_.x);
    return true;
}

// The view can be checked only after ResetMap, since its size depends on the map's. By then a
// rejected size has already reached the display, so every failure ends by resetting to the
// standard size.
bool IsometryGraphicEngine::LoadPicture(const std::string& path) {
    CIwImage picture;
    picture.LoadFromFile(path);
    const vector2d<int> size{picture.GetWidth(), picture.GetHeight()};

    if (size.x <= 0 || size.y <= 0 || picture.GetBytesPerPixel() < kColourChannels) {
        Log("%s: the map is missing or is no colour picture", path.c_str());
    } else if (ResetMap(size); size.y < screenBox_.viewHeight) {
        Log("%s: the map has %d rows, and the view needs %d", path.c_str(), size.y, screenBox_.viewHeight);
    } else if (screenBox_.viewWidth <= 0 || screenBox_.viewHeight <= 0) {
        // The view takes the map's width when the map is narrower than the screen, and so may shrink to nothing.
        Log("%s: the map has %d columns, too few to show", path.c_str(), size.x);
    } else {
        ConvertToRgb565(picture, pristine_.colours.data());
        return true;
    }
    ResetMap(StandardMapSize());
    return false;
}

// Must follow LoadPicture, which sets the number of depths to expect: a map of 1024 x 768 needs
// 786,432 of them, or 1,572,864 bytes. On failure the depths stay as ResizeMap filled them.
bool IsometryGraphicEngine::LoadDepths(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadAllFile(path, bytes)) return false;

    auto depths = ReadDepthMap(bytes, pristine_.colours.size());
    if (!depths) {
        Log("%s: %zu bytes are not the depths of a %d x %d map", path.c_str(), bytes.size(), mapSize_.x, mapSize_.y);
        return false;
    }
    pristine_.depths = std::move(*depths);
    return true;
}

// Starts an empty map, with the view in its corner at the normal zoom.
void IsometryGraphicEngine::ResetMap(vector2d<int> size) {
    ResizeMap(size);
    DisplayManager::Instance()->SetScreenFullGameSize(size);
    ResetScrollParameters();
}

// Discards the old map for a black one at the farthest depth. In both arrays row y begins at y *
// size.x, so they must change size together with mapSize_.
void IsometryGraphicEngine::ResizeMap(vector2d<int> size) {
    mapSize_ = size;
    const std::size_t pixels = static_cast<std::size_t>(size.x) * size.y;
    pristine_.colours.assign(pixels, 0);
    pristine_.depths.assign(pixels, kFarthestDepth);
    live_ = pristine_;
    ResetStaticGrid();
}

// Never shrinks, so zooming back in costs no new allocation. A smaller window uses the front of
// the buffers, with its own width as the row length, so what they hold makes sense only for the
// window size it was drawn at.
void IsometryGraphicEngine::GrowWindowCopy() {
    const std::size_t pixels = static_cast<std::size_t>(screenBox_.viewWidth) * screenBox_.viewHeight;
    if (pixels <= window_.colours.size()) return;
    window_.colours.resize(pixels);
    window_.depths.resize(pixels, kFarthestDepth);
}

void IsometryGraphicEngine::OnGameScalingFactorCanged(IUnknownObject* /*sender*/, Model::EventArg* arg) {
    float ratio = 1;
    bool commit = false;
    zoomScale_ = 1;
    if (const auto* props = arg ? arg->GetProperties() : nullptr) {
        props->GetFloatProperty(scaleRatioProperty, ratio);
        props->GetBoolProperty(scaleCommitProperty, commit);
        props->GetFloatProperty(scaleValueProperty, zoomScale_);
    }

    screenBox_.SetScaling(ratio);
    // SetScaling must come first, as the commit moves the origin by half of what the ratio adds.
    // With a view width of 1000 and a ratio of 1.2 the growth is 200, so the origin moves 100 to
    // the left, unless the map's edge stops it, and the ratio returns to 1.
    if (commit) screenBox_.CommitScalingChanges();
    Initialise(false);
}

// Copies the loaded map back into live_, so the map's files are not read again. The water and the
// tile textures are kept, unlike in LoadFromFile.
void IsometryGraphicEngine::RestartLevel() {
    renderState_ = true;
    live_ = pristine_;
    FreeResources();
    if (IsLowEndDevice()) LoadEffectTextures();
}

void IsometryGraphicEngine::FreeResources() {
    if (IsLowEndDevice()) effectTextures_ = {};

    areaElements_.clear();
    bakedElements_.clear();
    dirtyRectangles_.clear();
    ResetStaticGrid();
    frameElements_.clear();

    for (EffectList& list : effectLists_) {
        for (int i = 0; i < list.count; ++i) {
            // Freed explicitly, as another reference may keep the effect itself alive.
            list.effects[i]->FreeResources();
            list.effects[i].Reset();
        }
        list.count = 0;
    }
}

void IsometryGraphicEngine::CleanTexture() {
    // The tiles are cleared along with the pool, which deletes even the textures that are still on
    // loan to them.
    tiles_ = {};
    texturePool_.FreeResources();
    water_->FreeResources();
}
