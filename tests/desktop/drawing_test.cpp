/*
 * Draws through the real renderer and checks single pixels of a screenshot. A scene that paints
 * through a replaceable function puts two quads on screen and a label child adds text; a frame
 * must run before the screenshot is taken. Scene heights grow upwards and image rows downwards, so
 * a height h is row 320 - h. A second test covers a font file that cannot be read as one.
 */
#include <gtest/gtest.h>

#include "engine/label.h"
#include "support/headless_host.h"
#include "support/log_capture.h"

namespace {

using namespace Engine;

struct Canvas : Scene {
    std::function<void(Renderer&)> paint;
    void Draw(Renderer& renderer) override { paint(renderer); }
};

Colour PixelAt(const Image& image, int x, int y) {
    const uint8_t* pixel = &image.pixels.at((y * image.width + x) * 4);
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
}

TEST(RealDrawing, QuadsTexturesAndTextReachTheRightPixels) {
    Testing::HeadlessHost host({.width = 480, .height = 320, .realDrawing = true});
    const uint16_t redOverBlue[] = {0xF800, 0x001F};
    const auto tile = Texture::Create(redOverBlue, PixelFormat::RGB565, 1, 2);
    const auto white = Texture::Create(&kWhite, PixelFormat::RGBA8888, 1, 1);

    // More quads than one call can index; only the last is on screen.
    std::vector<Quad> crowd(25'000);
    crowd.back() = MakeQuad({{50, 220}, {100, 100}}, {0, 255, 0, 128});
    const auto canvas = std::make_shared<Canvas>();
    canvas->paint = [&](Renderer& renderer) {
        // Heights 220 to 320 are the image's top 100 rows: the 1 x 2 tile fills the upper 50 with
        // red, the lower 50 with blue.
        const Quad quad = MakeQuad({{0, 220}, {100, 100}}, kWhite);
        renderer.DrawQuads(*tile, Blend::Off, {&quad, 1});
        renderer.DrawQuads(*white, Blend::Alpha, crowd);
    };
    const auto label = std::make_shared<Label>();
    ASSERT_TRUE(label->InitWithFont("Theme/Fonts/BaseFont.ttf", "Quorvath", 40));
    label->SetTextColour({255, 255, 0, 255});
    label->SetPosition({240, 60});
    canvas->AddChild(label);
    host.GetDirector().RunScene(canvas);
    host.Frame();

    const Image frame = host.Screenshot();
    EXPECT_EQ(PixelAt(frame, 10, 10), (Colour{255, 0, 0, 255}));
    EXPECT_EQ(PixelAt(frame, 10, 90), (Colour{0, 0, 255, 255}));
    // Both quads cover x = 75. Green at alpha 128 over red leaves 255 - 128 = 127 of red.
    EXPECT_NEAR(PixelAt(frame, 75, 10).r, 127, 1);
    EXPECT_NEAR(PixelAt(frame, 75, 10).g, 128, 1);

    int inked = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (PixelAt(frame, x, y) != Colour{255, 255, 0, 255}) continue;
            ++inked;
            ASSERT_NEAR(x, 240, label->ContentSize().width / 2);
            ASSERT_NEAR(y, 260, label->ContentSize().height / 2);
        }
    }
    // Without this a label that drew nothing would pass the loop above.
    EXPECT_GT(inked, 300);
}

TEST(RealDrawing, AFileThatIsNoFontIsLoggedOnceWhateverTheSize) {
    Testing::HeadlessHost host({.width = 480, .height = 320, .realDrawing = true});
    const Testing::LogCapture log;
    for (const int size : {10, 11}) EXPECT_FALSE(Label().InitWithFont("marketkey.txt", "x", size));
    EXPECT_EQ(log.Count("marketkey.txt"), 1);
}

}  // namespace
