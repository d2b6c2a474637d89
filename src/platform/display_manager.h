// The screen's metrics. The interface is drawn in screen pixels (`uiWidth` x `uiHeight`); the battlefield is drawn
// into a smaller view (`viewWidth` x `viewHeight`) that is scaled up to fill the screen.
#pragma once

#include <array>
#include <string>

#include "core/singleton.h"
#include "core/vector.h"

// Decides monster counts, path budgets and particle rates. Tables indexed by it keep an unused entry 0.
enum DevicePerformanceClass { DevicePerformanceLow = 1, DevicePerformanceMiddle, DevicePerformanceHigh };

// From the screen's width and the memory; computed once.
DevicePerformanceClass GetDevicePerfomance();
bool IsLowEndDevice();

// One stretch of the view along one axis, sized for a power-of-two texture. A border repeats the neighbour's pixel,
// so that filtering leaves no seam.
struct TileSpan {
    int covered = 0;  // Pixels of the view; fewer than `inner` only in the last tile.
    int inner = 0;
    int lead = 0;
    int trail = 0;

    int TextureSize() const { return lead + inner + trail; }
};

// The k-th column and the k-th row of tiles.
struct ScreenTile {
    TileSpan x;
    TileSpan y;
};

class DisplayManager : public IUnknownObject, public SingletonBase<DisplayManager> {
public:
    static constexpr int kMaxTiles = 20;

    DisplayManager();

    // The long and the short side of the design resolution.
    static int GetWidth();
    static int GetHeight();
    static bool IsPadScreen();
    static bool IsPadScreenImp();
    static bool IsSquareScreen();
    // The game has no HD pictures of the battlefield.
    static bool IsSupportHD() { return IsSupportHDImp(); }
    static bool IsSupportHDImp() { return false; }
    static float GetHDCoef() { return 1; }
    static float GetHDCoefUI() { return IsPadScreen() ? 2 : 1; }

    // The scalings of "GraphicsConfiguration.xml", read once.
    static float ScaleGraphics();
    static float ScaleGraphicsUI();
    static int ScaleGraphics(int value);                         // Truncates.
    static vector2d<int> ScaleGraphics(vector2d<int> value);     // Rounds.
    static vector2d<int> InvScaleGraphics(vector2d<int> value);  // Rounds.
    static vector2d<float> ScaleGraphics(vector2d<float> value);
    static vector2d<float> InvScaleGraphics(vector2d<float> value);

    // The range of `zoomScale`. A tablet does not zoom.
    static float GetNormalScaling();
    static float GetMaxScaling();
    static float GetMinScaling();

    // Forgets everything that is computed once per process, the performance class included.
    static void ResetCaches();

    // Multiplies the zoom, within its limits, resizes the view and posts GameEventScalingFactorChanged with
    // scaleRatioProperty, scaleValueProperty and scaleCommitProperty. Without `commit`, `zoomScale` itself is kept.
    void ChangeScale(float factor, bool commit);
    // Takes the size of a newly loaded map and resets the zoom. An empty size keeps the old one.
    void SetScreenFullGameSize(const vector2d<int>& size);
    vector2d<int> GetScreenFullGameSize() const { return {fullGameWidth, fullGameHeight}; }

    // Screen pixels to view pixels (x view / ui), at the current zoom or as it was at start-up.
    vector2d<float> ConvertRealToScreenSizeFloat(vector2d<float> point) const;
    vector2d<float> ConvertRealToScreenSizeFloatOrigin(vector2d<float> point) const;
    // Design units of the interface to screen pixels (x ui / view, doubled on a tablet).
    vector2d<float> ConvertScreenToRealSizeForUI(vector2d<float> size) const;

    void ComputeParameters();
    void ComputeScreenSize();
    // Splits the view into tiles.
    void ComputeOtherParamTail();
    // Refreshes `uiOffsetX` and `uiOffsetY`.
    void ComputeUpperCorners();
    // Fits the view to a given height, or the interface to a given view.
    void ComputeScreenToRealSize(int height);
    void ComputeScreenToRealSize(vector2d<int> view);

    int displayWidth = 0;
    int displayHeight = 0;
    int uiWidth = 0;
    int uiHeight = 0;
    // `bandHeight` is the standard size of a button, from which the screens scale everything else.
    int bandWidth = -1;
    int bandHeight = -1;
    int viewWidth = 0;
    int viewHeight = 0;
    float invViewWidth = 0;
    float invViewHeight = 0;
    std::array<ScreenTile, kMaxTiles> screenTiles{};
    int tileCountX = 0;
    int tileCountY = 0;
    // A finger becomes a drag once it is twice this far from where it went down.
    vector2d<int> touchSlop{0, 0};
    int uiOffsetX = 0;
    int uiOffsetY = 0;
    float fontFactor = 0;
    int fullGameWidth = 0;
    int fullGameHeight = 0;
    float zoomScale = 0;
    int baseUiWidth = 0;
    int baseUiHeight = 0;
    int baseViewWidth = 0;
    int baseViewHeight = 0;

private:
    void ChooseZoomLimits() const;
    void ComputeTouchSlop();
    int SplitIntoTiles(int length, TileSpan ScreenTile::*axis);
};

// The name of a picture at the resolution in use: battlefield pictures as they are, interface pictures with "@2x".
std::string GetResourceImagePath(const std::string& path);
std::string GetResourceUIPath(const std::string& path);
// Inserts the suffix before the extension, or in front of a path that has none.
std::string AddedSuffixToImagePath(const std::string& path, const std::string& suffix);

// The part of the viewport that no display cut-out covers, in frame pixels. All zero while there is no view.
void IwGxGetSafeArea(float& left, float& top, float& width, float& height);

// The game's y grows downwards and the engine's upwards.
namespace Adaptation {
vector2d<float> ScreenCoordinateFromEngine(vector2d<float> point);
vector2d<float> EngineCoordinateFromScreen(vector2d<float> point);
}  // namespace Adaptation
