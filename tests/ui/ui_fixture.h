// A screen for the controls under test: a phone of 1000 x 500 pixels with one small atlas, real touch dispatch, and
// what the controls drew in a form that is easy to assert on.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

#include "core/autorelease_pool.h"
#include "engine/label.h"
#include "support/headless_host.h"
#include "support/log_capture.h"
#include "ui/compose.h"

inline void PrintTo(vector2d<float> v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }

namespace Testing {

using namespace UserInterface;
using Point = vector2d<float>;

// Both hold "wide" (64 x 32 texels, u 0 to 0.5, v 0 to 0.25), "tall" (32 x 64), "square" and "other" (32 x 32).
inline constexpr char kAtlas[] = "Ui\\atlas.png";
inline constexpr char kSecondAtlas[] = "Ui\\second.png";

MATCHER_P2(IsAt, x, y, "") { return std::abs(arg.x - x) < 0.01f && std::abs(arg.y - y) < 0.01f; }

// In screen pixels, y down.
struct DrawnQuad {
    Point topLeft;
    Point bottomRight;
    Point uv0;
    Point uv1;
    int alpha;
};

struct Drawing {
    std::vector<DrawnQuad> quads;
    std::vector<std::shared_ptr<Engine::Label>> labels;
    std::string sequence;  // in the order drawn: the number of quads of each batch, or 'T' for a text
};

// Notes the events of the controls that it watches.
class EventLog {
public:
    void Watch(ControlElement& control);
    // The events since the last call.
    std::vector<int> Take() { return std::exchange(events_, {}); }

private:
    struct Observer;
    std::vector<int> events_;
    std::vector<AutoRef<IUnknownObject>> observers_;
};

class UiTest : public testing::Test {
protected:
    // With `realDrawing`, frames go through real GL, with the game's own atlases and font, and can be screenshot.
    explicit UiTest(bool realDrawing = false);
    ~UiTest() override;

    void WriteAtlas(const std::string& name, std::string_view uvMap);

    template <class Control = Panel>
    static AutoRef<Control> Add(ControlElement& parent, Point size, Point position = {}) {
        auto control = MakeRef<Control>();
        control->SetSize(size);
        control->SetPos(position);
        parent.AddChild(control);
        return control;
    }
    static AutoRef<Image> AddPicture(ControlElement& parent, Point size, Point position = {});

    void Step(int ms);
    void Run(int ms, int frameMs = 10);
    Drawing Draw();
    // Draws the control tree and shows it through the engine, which is where text is rasterised.
    void Present();

    void Press(Point point);
    void MoveTo(Point point);
    void Release();
    void Tap(Point point);

    LogCapture log;
    TempDir assets;
    HeadlessHost host;
    std::optional<AutoreleasePool> pool;
    AutoRef<ControlElement> root;
    EventLog events;

private:
    Point finger_;
    std::shared_ptr<Engine::Scene> screen_;
};

}  // namespace Testing
