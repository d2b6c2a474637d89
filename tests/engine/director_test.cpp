/*
 * Steps a host without real drawing frame by frame and checks when things happen: scene changes,
 * timers and native callbacks during a pause, opened addresses, and label layout. Calls on the
 * director mostly just ask for something, and the next frame carries it out, so the tests look
 * both before and after a frame. Fake text, graphics and system services count or record what
 * reaches them.
 */
#include <gmock/gmock.h>

#include "engine/label.h"
#include "engine/services.h"
#include "support/headless_host.h"

namespace {

using namespace Engine;

struct Diary : Scene {
    Diary(std::string& pages, char name) : pages(pages), name(name) { ScheduleUpdate(); }
    // Destruction is written down too, so the order of leaving and updating can be read from one
    // string.
    ~Diary() override { pages += {'~', name}; }
    void Update(float) override { pages += name; }

    // The string must outlive the scene; the test declares it before the host for that reason.
    std::string& pages;
    char name;
};

TEST(Director, AReplacedSceneIsGoneBeforeTheNextOneUpdates) {
    std::string pages;
    Testing::HeadlessHost host;
    Director& director = host.GetDirector();
    director.RunScene(std::make_shared<Diary>(pages, 'a'));
    host.Frame();
    director.PopScene();
    director.PushScene(std::make_shared<Diary>(pages, 'b'));
    // Popping and pushing have changed nothing yet. The next frame destroys a, then updates b,
    // giving "a~ab".
    EXPECT_EQ(pages, "a");
    host.Frame();
    EXPECT_EQ(pages, "a~ab");
}

TEST(Director, APauseHoldsTimersButNotJavaCallbacks) {
    // Static because the callback below captures nothing and can only reach variables of this
    // kind.
    static int received;
    Testing::HeadlessHost host;
    Director& director = host.GetDirector();
    const Java::NativeMethod natives[] = {{"native_closed", "(Ljava/lang/String;I)V", [](Java::Arguments arguments) {
                                               received = arguments[1].As<int>();
                                               Director::Instance()->Resume();
                                           }}};
    ASSERT_TRUE(host.Utility().RegisterNatives(natives));
    int ticks = 0;
    // Captured by reference, as the id is not known until Repeat returns. At 0.05 s, 500 ms has
    // room for about ten ticks, so ending at 2 shows that a timer can cancel itself from its own
    // callback.
    Scheduler::TimerId timer = director.GetScheduler().Repeat(0.05f, [&] {
        if (++ticks == 2) director.GetScheduler().Cancel(timer);
    });

    director.Pause();
    host.RunFor(500);
    host.Utility().CallNative("native_closed", {"form", 7});
    EXPECT_EQ(ticks, 0);
    // Still paused, so the native call has only been queued. A later frame delivers it despite the
    // pause, and its Resume sets the timer going.
    EXPECT_TRUE(director.IsPaused());
    host.RunFor(500);
    EXPECT_EQ(received, 7);
    EXPECT_EQ(ticks, 2);
}

TEST(Director, OpensOnlyWebAndMailAddressesThatLeadSomewhere) {
    Testing::HeadlessHost host;
    // Refused are an empty address, a scheme with no host, mail with no recipient, other schemes
    // and a line break inside.
    for (const char* url : {"", "https://", "mailto:?subject=x", "file:///etc/passwd", "market://x", "http://a\nb",
                            "https://a.example", "mailto:a@b.example"}) {
        OpenUrl(url);
    }
    EXPECT_THAT(host.system.openedUrls, testing::ElementsAre("https://a.example", "mailto:a@b.example"));
}

TEST(Label, WrapsAtWordsAndIsRasterisedOnlyAfterAChange) {
    Testing::HeadlessHost host;
    const auto scene = std::make_shared<Scene>();
    const auto label = std::make_shared<Label>();
    scene->AddChild(label);
    host.GetDirector().RunScene(scene);

    ASSERT_TRUE(label->InitWithFont("any.ttf", "hold the gate", 20));
    label->SetMaxLineWidth(90);
    // The fake text is 10 wide per character and 25 high per line: 13 characters make 130. The
    // width limit does nothing until wrapping is on; then "hold the" gives 80 and "gate" takes a
    // second line.
    EXPECT_EQ(label->ContentSize(), (Size{130, 25}));
    label->SetWrap(true);
    EXPECT_EQ(label->ContentSize(), (Size{80, 50}));

    host.Frame();
    // The same text and a new colour need no new raster, so the count stays at the two lines of
    // the first frame.
    label->SetText("hold the gate");
    label->SetTextColour({255, 0, 0, 128});
    host.Frame();
    EXPECT_EQ(host.text.linesRasterised, 2);
    // A new renderer has lost the textures, so both lines are made again: 2 + 2 = 4.
    host.GetDirector().RendererRecreated();
    host.Frame();
    EXPECT_EQ(host.text.linesRasterised, 4);

    host.text.fontsAreMissing = true;
    EXPECT_FALSE(label->InitWithFont("any.ttf", "hold", 20));
    host.Frame();
    EXPECT_EQ(label->ContentSize(), Size());
    EXPECT_EQ(host.graphics.quadCount, 0u);
}

}  // namespace
