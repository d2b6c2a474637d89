/*
 * Builds the headless screen that the control tests run on and drives it by hand. Setup writes the
 * atlases, starts the managers and registers a root control for touches; teardown takes this apart
 * again. Touching, stepping time and drawing are separate calls: a touch does not update the
 * control tree, and a draw advances no time. What was drawn is read back from the render nodes
 * once the rendering engine has run.
 */
#include "ui/ui_fixture.h"

#include "engine/image.h"
#include "platform/config_manager.h"
#include "platform/display_manager.h"
#include "platform/graphics/engine_sprite.h"
#include "platform/graphics/iw_gx.h"
#include "platform/input/touch_manager.h"
#include "platform/reset.h"
#include "ui/drawing/graphics.h"
#include "ui/drawing/rendering_engine.h"
#include "ui/drawing/texture.h"

namespace Testing {
namespace {

constexpr int kHeight = 500;
constexpr int kAtlasSide = 128;

constexpr char kUvMap[] = R"({"UVS": [
    {"Id": "wide",   "uv0": {"x": "0",    "y": "0"},   "uv1": {"x": "0.5",  "y": "0.25"}},
    {"Id": "tall",   "uv0": {"x": "0.5",  "y": "0"},   "uv1": {"x": "0.75", "y": "0.5"}},
    {"Id": "square", "uv0": {"x": "0",    "y": "0.5"}, "uv1": {"x": "0.25", "y": "0.75"}},
    {"Id": "other",  "uv0": {"x": "0.25", "y": "0.5"}, "uv1": {"x": "0.5",  "y": "0.75"}}]})";

void Send(s3ePointerTouchEvent::State state, Point point) {
    const s3ePointerTouchEvent event{0, state, static_cast<int>(point.x), static_cast<int>(point.y)};
    const auto deliver =
        state == s3ePointerTouchEvent::Moved ? TouchManager::MultiTouchMotionCB : TouchManager::MultiTouchButtonCB;
    deliver(&event, TouchManager::Instance());
    TouchManager::Instance()->update(HeadlessHost::kFrameMs);
}

}  // namespace

// Note gets no argument, so each event number has its own observer that remembers it. The
// reference to the log stays valid across Take, which empties the same vector.
struct EventLog::Observer : IUnknownObject {
    Observer(std::vector<int>& log, int event) : log(log), event(event) {}
    void Note() { log.push_back(event); }

    std::vector<int>& log;
    int event;
};

void EventLog::Watch(ControlElement& control) {
    for (int event = 0; event <= ControlElementEventViewClosed; ++event) {
        const auto observer = MakeRef<Observer>(events_, event);
        control.RegisterNotification(static_cast<ControlElementEvent>(event), observer.Get(), &Observer::Note);
        observers_.push_back(observer);
    }
}

// The host is built from assets.Path(), so assets must stay declared before it.
UiTest::UiTest(bool realDrawing)
    : host({.width = 1000,
            .height = kHeight,
            .phone = true,
            .assets = realDrawing ? BakedAssets() : assets.Path(),
            .userDir = {},
            .realDrawing = realDrawing}) {
    WriteAtlas("atlas", kUvMap);
    WriteAtlas("second", kUvMap);
    assets.Write("Effects/keep", "");
    // copy_file makes no directory, so the file written just before has to bring Effects into
    // being.
    std::filesystem::copy_file(assets.Path() / "Ui/atlas@2x.png", assets.Path() / "Effects/effect_empty.png");

    InitFastMath();
    AutoreleasePoolManager::Initialize();
    pool.emplace();
    ConfigManager::Initialize();
    ImageMannagerImp<UITexture>::Initialize();
    DisplayManager::Initialize();
    TouchManager::Initialize();
    UIRenderingEngine::Initialize();

    root = MakeRef<ControlElement>();
    root->SetSize(ScreenSize());
    root->SetLayer(0);
    root->touchThrough = true;
    TouchManager::Instance()->AddHandle(root.Get());
    // Drops what the startup logged, so that a test sees only its own lines.
    log.lines.clear();
}

UiTest::~UiTest() {
    // The root and the autoreleased objects go first, while the managers that they may call are
    // still there.
    root.Reset();
    pool.reset();
    UIRenderingEngine::Terminate();
    TouchManager::Terminate();
    DisplayManager::Terminate();
    ImageMannagerImp<UITexture>::Terminate();
    ConfigManager::Terminate();
    IwGxTerminate();
    AutoreleasePoolManager::Terminate();
    ResetPlatformState();
}

void UiTest::WriteAtlas(const std::string& name, std::string_view uvMap) {
    const std::string picture = "Ui/" + name + "@2x.png";
    assets.Write(picture + ".json", uvMap);
    Engine::Image image{kAtlasSide, kAtlasSide};
    // Four bytes a texel, all 255. The whole atlas is white, so tests tell its pictures apart by
    // uv and not by colour.
    image.pixels.assign(kAtlasSide * kAtlasSide * 4, 255);
    ASSERT_TRUE(image.SaveAsRgb(assets.Path() / picture));
}

AutoRef<Image> UiTest::AddPicture(ControlElement& parent, Point size, Point position) {
    auto image = Add<Image>(parent, size, position);
    image->SetScr(kAtlas, "wide");
    return image;
}

void UiTest::Step(int ms) {
    // Objects autoreleased during the update are let go when the step ends, not when the test
    // does.
    const AutoreleasePool frame;
    root->Update(ms);
}

void UiTest::Run(int ms, int frameMs) {
    // The last step takes the rest: 25 ms in frames of 10 run as 10, 10 and 5. frameMs must be
    // above zero, or the loop never ends.
    for (; ms > 0; ms -= frameMs) Step(std::min(ms, frameMs));
}

Drawing UiTest::Draw() {
    IwGxClearState();
    UIGraphics graphics(root->GetBounds());
    root->Render(graphics);
    UIRenderingEngine::Instance()->Visualizate();

    Drawing drawing;
    for (const TRenderNode& node : IwGxDrawRenderNodes()) {
        if (node.label) {
            drawing.labels.push_back(node.label);
            drawing.sequence += 'T';
        } else if (!node.quads.empty()) {
            // Batches are written without a separator, so one batch of 12 quads reads the same as
            // batches of 1 and 2.
            drawing.sequence += std::to_string(node.quads.size());
        }
        for (const Engine::Quad& quad : node.quads) {
            const Engine::Vertex& first = quad.topLeft;
            const Engine::Vertex& last = quad.bottomRight;
            // The engine counts y from the bottom, so its 500 becomes 0 here, the top of the
            // screen.
            drawing.quads.push_back({{first.x, kHeight - first.y},
                                     {last.x, kHeight - last.y},
                                     {first.u, first.v},
                                     {last.u, last.v},
                                     first.colour.a});
        }
    }
    return drawing;
}

void UiTest::Present() {
    if (!screen_) {
        screen_ = std::make_shared<Engine::Scene>();
        screen_->AddChild(std::make_shared<EngineSprite>());
        host.GetDirector().RunScene(screen_);
    }
    Draw();
    host.Frame();
}

void UiTest::Press(Point point) { Send(s3ePointerTouchEvent::Down, finger_ = point); }

void UiTest::MoveTo(Point point) { Send(s3ePointerTouchEvent::Moved, finger_ = point); }

// Lifts the finger where it last was, since each press and move stores its point in finger_.
void UiTest::Release() { Send(s3ePointerTouchEvent::Up, finger_); }

void UiTest::Tap(Point point) {
    Press(point);
    Release();
}

}  // namespace Testing
