/*
 * Works out the sizes the game draws with: the interface rectangle, the battlefield view, its
 * split into texture tiles, the zoom range and the safe area. The constructor picks the zoom
 * limits, then SetScreenFullGameSize takes the map size and runs ComputeParameters, which
 * ChangeScale repeats for each zoom step before it posts an event. ComputeParameters sizes the
 * view first and splits it afterwards, since the tiles and the inverse sizes derive from the view.
 * Answers kept for the whole process sit in `cached`, which the static methods share and
 * ResetCaches empties.
 */
#include "platform/display_manager.h"

#include <algorithm>
#include <optional>

#include "engine/director.h"
#include "engine/java.h"
#include "model/game_event.h"
#include "model/properties.h"
#include "platform/config_manager.h"
#include "platform/device.h"
#include "platform/java/utility.h"

namespace {

constexpr float kNormalZoom = 1;
// The size of a map at a scaling of 1. A tablet shows all of its height.
constexpr int kMapWidth = 1024;
constexpr int kMapHeight = 768;
constexpr int kPhoneViewHeight = 320;
constexpr int kSquareViewHeight = 480;
// Per pixel of the screen's short side, so that text keeps its size against the height whatever the screen's width:
// on a screen 500 pixels high, a font size of 10 is 28 pixels.
constexpr float kFontFactorPerPixel = 0.0056f;

// All that is worked out once per process.
struct Caches {
    // An empty optional means "not worked out yet"; the getters fill it on first use.
    std::optional<DevicePerformanceClass> performance;
    std::optional<float> gameScaling;
    std::optional<float> uiScaling;
    std::optional<float> uiScalingHD;
    // The starting limits hold for a fast phone with a narrow screen; ChooseZoomLimits lowers the
    // upper one for other devices.
    float upperScaleFactor = 1.3f;
    float lowerScaleFactor = 1;

    bool isPad = false;
    int padLongSide = 0;
    int padQueries = 0;

    // The frame size for which `insets` was fetched; a different frame makes IwGxGetSafeArea fetch
    // them again.
    std::optional<Engine::Size> insetsFrame;
    std::vector<int> insets;
} cached;

Engine::Size DesignSize() {
    return Engine::Director::Instance() ? Engine::Director::Instance()->DesignSize() : Engine::Size{};
}

// Without a ConfigManager the answer is 1 and is not cached, so a later call still picks up the
// configured value.
float Scaling(std::optional<float>& cache, float ConfigManager::*setting) {
    if (!cache && ConfigManager::Instance()) cache = ConfigManager::Instance()->*setting;
    return cache.value_or(1);
}

// value x numerator / denominator, in integers; 0 while there is no screen to divide by.
int MulDiv(int value, int numerator, int denominator) { return denominator == 0 ? 0 : value * numerator / denominator; }

vector2d<float> ScaleBy(vector2d<float> point, vector2d<int> numerator, vector2d<int> denominator) {
    return {point.x * numerator.x / denominator.x, point.y * numerator.y / denominator.y};
}

// The flip is its own inverse, which is why both Adaptation functions can use it.
vector2d<float> FlipY(vector2d<float> point) { return {point.x, TruncateToInt(DesignSize().height) - point.y}; }

}  // namespace

DevicePerformanceClass GetDevicePerfomance() {
    constexpr struct {
        int width;
        int memoryKiB;
    } kLowUpTo{500, 680000}, kMiddleUpTo{1200, 1360000};

    if (!cached.performance) {
        const auto isAtMost = [](auto limit) {
            // Either limit alone puts a device in the lower class: a width of 1280 with 1000000
            // KiB is Middle because of its memory. High needs both values above the second limits.
            return DisplayManager::GetWidth() <= limit.width || DeviceManager::GetTotalMem() <= limit.memoryKiB;
        };
        cached.performance = isAtMost(kLowUpTo)      ? DevicePerformanceLow
                             : isAtMost(kMiddleUpTo) ? DevicePerformanceMiddle
                                                     : DevicePerformanceHigh;
    }
    return *cached.performance;
}

bool IsLowEndDevice() { return GetDevicePerfomance() == DevicePerformanceLow; }

int DisplayManager::GetWidth() { return TruncateToInt(std::max(DesignSize().width, DesignSize().height)); }

int DisplayManager::GetHeight() { return TruncateToInt(std::min(DesignSize().width, DesignSize().height)); }

bool DisplayManager::IsSquareScreen() { return GetWidth() == GetHeight(); }

bool DisplayManager::IsPadScreen() {
    // The host may not know its screen straight away, so the answer settles only after a number of queries.
    constexpr int kQueriesUntilSettled = 32;
    // A changed long side, as when the screen becomes known or is resized, starts the count of
    // queries again.
    if (std::exchange(cached.padLongSide, GetWidth()) != GetWidth()) cached.padQueries = 0;
    if (cached.padQueries < kQueriesUntilSettled) {
        ++cached.padQueries;
        cached.isPad = IsPadScreenImp();
    }
    return cached.isPad;
}

bool DisplayManager::IsPadScreenImp() {
    constexpr int kLargestPhoneSize = 428;
    constexpr int kLargestPlausibleSize = 9999;
    constexpr int kSmallestPadWidth = 1024;

    const int size = getScreenInchSize();
    // A size outside 1 to 9999 counts as unknown, and the decision falls back to the device name
    // and the width in pixels.
    if (size >= 1 && size <= kLargestPlausibleSize) return size > kLargestPhoneSize;
    return DeviceManager::IsIPad() || GetWidth() >= kSmallestPadWidth;
}

float DisplayManager::ScaleGraphics() { return Scaling(cached.gameScaling, &ConfigManager::gameScaling); }

float DisplayManager::ScaleGraphicsUI() {
    return IsPadScreen() ? Scaling(cached.uiScalingHD, &ConfigManager::uiScalingHD)
                         : Scaling(cached.uiScaling, &ConfigManager::uiScaling);
}

int DisplayManager::ScaleGraphics(int value) { return TruncateToInt(value * ScaleGraphics()); }

vector2d<int> DisplayManager::ScaleGraphics(vector2d<int> value) {
    return RoundHalfAway(ScaleGraphics(ToFloat(value)));
}

vector2d<int> DisplayManager::InvScaleGraphics(vector2d<int> value) {
    return RoundHalfAway(InvScaleGraphics(ToFloat(value)));
}

vector2d<float> DisplayManager::ScaleGraphics(vector2d<float> value) { return value * ScaleGraphics(); }

vector2d<float> DisplayManager::InvScaleGraphics(vector2d<float> value) { return value / ScaleGraphics(); }

float DisplayManager::GetNormalScaling() { return kNormalZoom; }
float DisplayManager::GetMaxScaling() { return cached.upperScaleFactor; }
float DisplayManager::GetMinScaling() { return cached.lowerScaleFactor; }

void DisplayManager::ResetCaches() { cached = {}; }

// The zoom limits have to come before SetScreenFullGameSize, which clamps the zoom to them. The
// base sizes are copied right after it, while the zoom is still normal, so that
// ConvertRealToScreenSizeFloatOrigin is unaffected by later zooming.
DisplayManager::DisplayManager() : displayWidth(GetWidth()), displayHeight(GetHeight()) {
    ChooseZoomLimits();
    SetScreenFullGameSize({ScaleGraphics(kMapWidth), ScaleGraphics(kMapHeight)});
    baseUiWidth = uiWidth;
    baseUiHeight = uiHeight;
    baseViewWidth = viewWidth;
    baseViewHeight = viewHeight;
    fontFactor = displayHeight * kFontFactorPerPixel;
}

// A larger zoom means a larger view, and so more pixels to draw in software.
void DisplayManager::ChooseZoomLimits() const {
    constexpr float kWideAspect = 1.65f;
    if (GetDevicePerfomance() == DevicePerformanceLow) cached.upperScaleFactor = 1.2f;
    if (GetDevicePerfomance() == DevicePerformanceMiddle) cached.upperScaleFactor = 1.25f;
    // This comes after the performance checks and overrides them: a Middle device with an 800 x
    // 480 screen (aspect 1.67) gets 1.2, not 1.25.
    if (static_cast<float>(displayWidth) / displayHeight >= kWideAspect) cached.upperScaleFactor = 1.2f;
    if (IsPadScreen()) {
        cached.upperScaleFactor = cached.lowerScaleFactor = kNormalZoom;
    } else {
        cached.upperScaleFactor *= kNormalZoom;
        cached.lowerScaleFactor *= kNormalZoom;
    }
}

void DisplayManager::SetScreenFullGameSize(const vector2d<int>& size) {
    if (size.x > 0 && size.y > 0) {
        fullGameWidth = size.x;
        fullGameHeight = size.y;
    }
    zoomScale = kNormalZoom;
    ComputeParameters();
    ComputeTouchSlop();
    // A factor of 1 leaves the zoom as it is, but it posts the event that tells listeners about
    // the new sizes.
    ChangeScale(1, true);
}

void DisplayManager::ComputeTouchSlop() {
    // The slop follows the long side: at 1280 pixels it is 51 on a phone and 25 on a tablet.
    const int slop = TruncateToInt(displayWidth * (IsPadScreen() ? 0.02f : 0.04f));
    touchSlop = {slop, slop};
}

void DisplayManager::ChangeScale(float factor, bool commit) {
    const float previous = zoomScale;
    // In this order a factor that is no number also ends within the limits.
    zoomScale = std::max(cached.lowerScaleFactor, std::min(previous * factor, cached.upperScaleFactor));
    // The view is resized even without `commit`, and stays so after `zoomScale` is put back below.
    // The next call again multiplies the last committed zoom, so the factors of uncommitted steps
    // do not add up.
    ComputeParameters();

    Model::EventArg arg;
    // The ratio uses the clamped zoom: from 1 with a factor of 1.5 and an upper limit of 1.2 it is
    // 1.2.
    arg.MakeProperties().SetFloatProperty(scaleRatioProperty, zoomScale / previous);
    arg.MakeProperties().SetFloatProperty(scaleValueProperty, zoomScale);
    arg.MakeProperties().SetBoolProperty(scaleCommitProperty, commit);
    if (!commit) zoomScale = previous;
    PostGameEvent(GameEventScalingFactorChanged, this, &arg);
}

void DisplayManager::ComputeParameters() {
    ComputeScreenSize();
    ComputeOtherParamTail();
}

void DisplayManager::ComputeScreenSize() {
    // The base height is the view's height at a zoom of 1. A tablet's never exceeds its own screen
    // or the unscaled map height.
    const int baseHeight = IsPadScreen()      ? std::min(kMapHeight, GetHeight())
                           : IsSquareScreen() ? kSquareViewHeight
                                              : kPhoneViewHeight;
    ComputeScreenToRealSize(RoundHalfAway(baseHeight * zoomScale));
    ComputeUpperCorners();
}

void DisplayManager::ComputeScreenToRealSize(int height) {
    uiWidth = displayWidth;
    uiHeight = displayHeight;
    // The view takes the screen's aspect: 1280 x 720 at a height of 320 gives a width of 568.
    viewWidth = MulDiv(displayWidth, height, displayHeight);
    viewHeight = height;
    // The view must not be wider than the map, so the width is cut and the height follows. A 2400
    // x 1080 screen at a height of 768 would need a width of 1706; on a map 1024 wide it becomes
    // 1024 x 460.
    if (viewWidth > fullGameWidth) {
        viewWidth = fullGameWidth;
        viewHeight = MulDiv(displayHeight, fullGameWidth, displayWidth);
    }
}

// Here the view is fixed and the interface is the largest rectangle of its aspect that fits the
// display. On 1280 x 720, a view of 480 x 320 gives 1080 x 720, while 640 x 320 would need a width
// of 1440 and so gives 1280 x 640.
void DisplayManager::ComputeScreenToRealSize(vector2d<int> view) {
    viewWidth = view.x;
    viewHeight = view.y;
    uiWidth = MulDiv(view.x, displayHeight, view.y);
    uiHeight = displayHeight;
    if (uiWidth > displayWidth) {
        uiWidth = displayWidth;
        uiHeight = MulDiv(view.y, displayWidth, view.x);
    }
}

void DisplayManager::ComputeUpperCorners() {
    // Half of the space left over on each axis centres the interface.
    uiOffsetX = RoundHalfAway((GetWidth() - uiWidth) * 0.5f);
    uiOffsetY = RoundHalfAway((GetHeight() - uiHeight) * 0.5f);
    // The band is measured once, on the first pass, so that buttons keep their size when the zoom
    // changes.
    if (bandWidth != -1) return;

    // A finger needs a larger share of a small screen.
    constexpr float kLargeScreenBand = 0.12f;
    constexpr float kPhoneBand = 0.21f;
    // On a tablet the share grows as the view shrinks: 0.12 at a view height of 768, 0.24 at 384.
    const float share = IsPadScreen()      ? kLargeScreenBand / (static_cast<float>(viewHeight) / kMapHeight)
                        : IsSquareScreen() ? kLargeScreenBand
                                           : kPhoneBand;
    float left, top, width, height;
    IwGxGetSafeArea(left, top, width, height);
    bandWidth = uiWidth;
    bandHeight = TruncateToInt(share * height);
}

void DisplayManager::ComputeOtherParamTail() {
    tileCountX = SplitIntoTiles(viewWidth, &ScreenTile::x);
    tileCountY = SplitIntoTiles(viewHeight, &ScreenTile::y);
    invViewWidth = 1.0f / viewWidth;
    invViewHeight = 1.0f / viewHeight;
}

// Takes the largest textures that fit, and one of 16 pixels for the rest.
int DisplayManager::SplitIntoTiles(int length, TileSpan ScreenTile::*axis) {
    constexpr int kSmallestInner = 15;
    int count = 0;
    for (int texture = IsPadScreen() ? 512 : 256; length > kSmallestInner && count < kMaxTiles;) {
        const int lead = count > 0 ? 1 : 0;
        // A rest that exactly fills the texture beside its lead border is the last tile and needs
        // no trailing one: 255 pixels in a texture of 256.
        const int trail = count > 0 && length == texture - 1 ? 0 : 1;
        const int inner = texture - lead - trail;
        if (inner > length) {
            // The texture size is only ever halved, as the remaining length cannot grow again.
            texture /= 2;
        } else {
            screenTiles[count++].*axis = {inner, inner, lead, trail};
            length -= inner;
        }
    }
    // At most 15 pixels are left after a loop that ended on length; `covered` records how many of
    // the tile's 15 are in use.
    if (length > 0 && count < kMaxTiles) screenTiles[count++].*axis = {length, kSmallestInner, 1, 0};
    return count;
}

vector2d<float> DisplayManager::ConvertRealToScreenSizeFloat(vector2d<float> point) const {
    return ScaleBy(point, {viewWidth, viewHeight}, {uiWidth, uiHeight});
}

vector2d<float> DisplayManager::ConvertRealToScreenSizeFloatOrigin(vector2d<float> point) const {
    return ScaleBy(point, {baseViewWidth, baseViewHeight}, {baseUiWidth, baseUiHeight});
}

vector2d<float> DisplayManager::ConvertScreenToRealSizeForUI(vector2d<float> size) const {
    // The inverse sizes come from ComputeOtherParamTail, so a change of the view has to be
    // followed by it before this result is right.
    return vector2d<float>{size.x * uiWidth * invViewWidth, size.y * uiHeight * invViewHeight} * GetHDCoefUI();
}

std::string GetResourceImagePath(const std::string& path) {
    return DisplayManager::IsSupportHD() ? AddedSuffixToImagePath(path, "@2x") : path;
}

std::string GetResourceUIPath(const std::string& path) {
    const bool finest = DisplayManager::IsPadScreen() && DisplayManager::IsSupportHD() && !IsLowEndDevice();
    return AddedSuffixToImagePath(path, finest ? "@4x" : "@2x");
}

std::string AddedSuffixToImagePath(const std::string& path, const std::string& suffix) {
    const size_t dot = path.rfind('.');
    const size_t at = dot == std::string::npos ? 0 : dot;
    return path.substr(0, at) + suffix + path.substr(at);
}

void IwGxGetSafeArea(float& left, float& top, float& width, float& height) {
    using namespace Engine::Java;
    // The order matches the array that getSafeInsets returns, so the entries must not be
    // rearranged.
    enum Inset { Bottom, OneSide, OtherSide, Top, InsetCount };

    left = top = width = height = 0;
    const Engine::Director* director = Engine::Director::Instance();
    if (!director) return;
    const Engine::Rect viewport = director->Viewport();
    const Engine::Size frame = director->FrameSize();
    width = viewport.size.width;
    height = viewport.size.height;

    const bool hasCutout = CallStatic<bool>(kEngineSupportClass, "isCutoutEnabled");
    if (std::exchange(cached.insetsFrame, frame) != frame) {
        cached.insets = CallStatic<IntArray>(kEngineSupportClass, "getSafeInsets");
    }
    const std::vector<int>& insets = cached.insets;
    // Without a cut-out, or with fewer than four insets, the whole viewport counts as the safe
    // area.
    if (!hasCutout || insets.size() < InsetCount) return;

    // The device can be held either way round, so both sides give up the larger inset.
    left = std::max(std::max(insets[OneSide], insets[OtherSide]) - viewport.origin.x, 0.0f);
    top = std::max(insets[Top] - viewport.origin.y, 0.0f);
    const float bottom = std::max(viewport.origin.y + viewport.size.height - (frame.height - insets[Bottom]), 0.0f);
    width -= 2 * left;
    height = height - top - bottom;
}

vector2d<float> Adaptation::ScreenCoordinateFromEngine(vector2d<float> point) { return FlipY(point); }

vector2d<float> Adaptation::EngineCoordinateFromScreen(vector2d<float> point) { return FlipY(point); }
