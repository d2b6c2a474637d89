/*
 * Checks what drawing calls and textures hand to the engine, using a host that records draws and
 * uploads. Streams and a material are set first, a draw call turns them into queued render nodes,
 * and the host's frame carries the queue to the recorded draws. Textures go from a file or buffer
 * through Upload to the card, where their bytes can be read back. The pictures encode their own
 * coordinates, so that a wrong cut or a swapped axis shows in the values.
 */
#include <gmock/gmock.h>

#include "engine/label.h"
#include "model/colour.h"
#include "platform/graphics/engine_sprite.h"
#include "platform/graphics/iw_gx.h"
#include "platform/graphics/texture.h"
#include "support/platform_fixture.h"

namespace {

using Engine::PixelFormat;
using testing::ElementsAre;

// Counter-clockwise from the top left, with y growing downwards: top left, bottom left, bottom
// right, top right.
constexpr vector2d<float> kSquare[] = {{10, 20}, {10, 60}, {50, 60}, {50, 20}};

class Graphics : public Testing::PlatformTest {
protected:
    Graphics() {
        assets.Write("Effects/effect_empty.png", "");
        // The picture has to exist before the sprite is created, since a missing file gives a null
        // sprite.
        WritePicture(assets, "Effects/effect_empty.png", 4, 4);
        auto scene = std::make_shared<Engine::Scene>();
        scene->AddChild(EngineSprite::create("Effects/effect_empty.png"));
        host->GetDirector().RunScene(scene);
    }

    // Each texel's red is its column and its green its row.
    static void WritePicture(const Testing::TempDir& folder, const char* name, int width, int height) {
        Engine::Image image{width, height, {}};
        for (int i = 0; i < width * height; ++i) {
            image.pixels.insert(image.pixels.end(), {uint8_t(i % width), uint8_t(i / width), 0, 255});
        }
        ASSERT_TRUE(image.SaveAsRgb(folder.Path() / name));
    }

    // The cast is unchecked and relies on the host's graphics making the textures. The result is
    // borrowed from the texture, and is null if it has nothing on the card.
    static const Testing::RecordedTexture* OnCard(CIwTexture& texture) {
        return static_cast<const Testing::RecordedTexture*>(texture.EngineTextureID().get());
    }

    static void DrawSquare() {
        IwGxSetVertStreamScreenSpace(kSquare, 4);
        IwGxDrawPrims(IwGxQuadList, nullptr, 4);
    }
};

TEST_F(Graphics, StreamsReachTheEngineFlippedAndInItsCornerOrder) {
    // The height is cut to 480 before y is flipped: 20 becomes 460 and 60 becomes 420. With the
    // fraction kept, the exact comparisons below would fail.
    host->GetDirector().SetDesignSize({640, 480.7f});
    const vector2d<float> uv[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    // Red numbers the corners from 1 to 4, which shows where each vertex came from.
    const UserInterface::UIColour colours[] = {{1, 0, 0, 9}, {2, 0, 0, 9}, {3, 0, 0, 9}, {4, 0, 0, 9}};
    CIwMaterial material;
    material.SetAlphaMode(Engine::Blend::Alpha);
    IwGxSetMaterial(material);
    IwGxSetUVStream(uv, 4);
    IwGxSetColStream(colours, 4);
    DrawSquare();
    host->Frame();

    ASSERT_EQ(host->graphics.draws.size(), 1u);
    EXPECT_EQ(host->graphics.draws[0].blend, Engine::Blend::Alpha);
    const Engine::Quad& quad = host->graphics.draws[0].quads.at(0);
    const auto fields = [](const Engine::Vertex& v) {
        return std::vector<float>{v.x, v.y, v.u, v.v, float(v.colour.r)};
    };
    EXPECT_THAT(fields(quad.topLeft), ElementsAre(10, 460, 0, 0, 1));
    EXPECT_THAT(fields(quad.bottomLeft), ElementsAre(10, 420, 0, 1, 2));
    EXPECT_THAT(fields(quad.bottomRight), ElementsAre(50, 420, 1, 1, 3));
    EXPECT_THAT(fields(quad.topRight), ElementsAre(50, 460, 1, 0, 4));
}

TEST_F(Graphics, TheFirstStreamFixesTheSizeOfABatch) {
    // Seven vertices hold one whole quad and the rest are dropped. The colour count of 400 that
    // follows does not enlarge the batch, and its null stream leaves the corners white.
    IwGxSetUVStream(nullptr, 7);
    IwGxSetColStream(nullptr, 400);
    ASSERT_EQ(RenderNode().quads.size(), 1u);
    EXPECT_EQ(RenderNode().quads[0].topRight.colour, Engine::kWhite);
}

TEST_F(Graphics, QuadsAndTextDrawInTheirOrderUntilTheStateIsCleared) {
    auto label = std::make_shared<Engine::Label>();
    ASSERT_TRUE(label->InitWithFont("font.ttf", "gold", 20));
    label->SetPosition({100, 20});
    DrawSquare();
    IwGxDrawText(label);
    // Three vertices do not fill a quad, so this adds nothing to the three draws expected.
    IwGxDrawPrims(IwGxQuadList, nullptr, 3);
    DrawSquare();
    host->Frame();

    // A reference to the host's list, so after the next frame it shows that frame's draws.
    const auto& draws = host->graphics.draws;
    ASSERT_EQ(draws.size(), 3u);
    // The label is flipped like the quads: 20 from the top of a height of 720 is 700.
    EXPECT_EQ(label->Position(), (Engine::Vec2{100, 700}));
    EXPECT_EQ(draws[0].texture->Width(), 4) << "the blank texture";
    EXPECT_NE(draws[1].texture, draws[0].texture);
    EXPECT_EQ(draws[2].texture, draws[0].texture);

    IwGxClearState();
    host->Frame();
    EXPECT_TRUE(draws.empty());
}

TEST_F(Graphics, OnlyPowerOfTwoTexturesGetMipmaps) {
    const struct {
        std::uint16_t width;
        bool wanted, expected;
    } kCases[] = {{256, true, true}, {300, true, false}, {256, false, false}};
    for (const auto& c : kCases) {
        CIwTexture texture;
        texture.CopyFromBuffer(c.width, 128, PixelFormat::RGB565, 0, nullptr);
        texture.mipMapping = c.wanted;
        texture.Upload();
        EXPECT_EQ(OnCard(texture)->hasMipmaps, c.expected) << c.width;
        // Two bytes a texel, with mipmaps not counted: 300 by 128 gives 76800.
        EXPECT_EQ(texture.GetTexelsMemSize(), c.width * 128 * 2);
    }
}

TEST_F(Graphics, TexturesComeBackFromTheirFileOrKeptTexelsWhenTheContextIsLost) {
    WritePicture(assets, "Effects/tower.png", 8, 2);
    const std::uint16_t texels[] = {1, 2};
    CIwTexture fromFile, kept, dropped;
    fromFile.LoadFromFile("Effects\\tower.png");
    kept.CopyFromBuffer(2, 1, PixelFormat::RGB565, 4, texels);
    // Set before Upload, so that the texels stay in memory to be sent again.
    kept.keepData = true;
    dropped.CopyFromBuffer(2, 1, PixelFormat::RGB565, 4, texels);
    for (CIwTexture* texture : {&fromFile, &kept, &dropped}) texture->Upload();
    EXPECT_EQ(fromFile.GetTexels(), nullptr);
    // Changes the copy in memory but not the card, so a 7 on the card later proves a second
    // upload. Stored low byte first, the texels 7 and 2 read 7, 0, 2, 0.
    kept.GetTexels()[0] = 7;
    DrawSquare();
    // A shared pointer here would itself keep the old texture alive.
    const std::weak_ptr<Engine::Texture> before = fromFile.EngineTextureID();

    host->GetDirector().RendererRecreated();

    EXPECT_TRUE(IwGxDrawRenderNodes().empty());
    EXPECT_TRUE(before.expired());
    EXPECT_EQ(OnCard(fromFile)->Width(), 8);
    EXPECT_THAT(OnCard(kept)->texels, ElementsAre(7, 0, 2, 0));
    // With neither a file nor kept texels there is nothing to build it from again.
    EXPECT_EQ(OnCard(dropped), nullptr);
}

TEST_F(Graphics, TexelsChangeInPlaceOnceUploaded) {
    const std::uint16_t texel = 0x0102;
    CIwTexture texture;
    texture.CopyFromBuffer(1, 1, PixelFormat::RGB565, 2, nullptr);
    // Has no effect before the upload: the texel made from a null buffer still arrives as zeros.
    texture.ChangeTexels(&texel);
    texture.Upload();
    const int created = host->graphics.texturesCreated;
    EXPECT_THAT(OnCard(texture)->texels, ElementsAre(0, 0));
    texture.ChangeTexels(&texel);
    EXPECT_THAT(OnCard(texture)->texels, ElementsAre(2, 1));
    // The count was taken after the upload, so an equal one means that the same texture was
    // rewritten.
    EXPECT_EQ(host->graphics.texturesCreated, created);
}

TEST_F(Graphics, APictureInTheUserFolderGoesFirstAndAMissingOneIsEmpty) {
    WritePicture(assets, "splash.png", 2, 2);
    WritePicture(userFiles, "splash.png", 5, 3);
    CIwImage image;
    image.LoadFromFile("splash.png");
    // 60 bytes, from the user folder's picture; the one among the assets would give 16.
    EXPECT_EQ(image.GetTexelsMemSize(), 5 * 3 * 4);

    CIwTexture missing;
    missing.LoadFromFile("late.png");
    missing.Upload();
    // The file turns up only after the failed load, and the width must stay 0 all the same.
    WritePicture(assets, "late.png", 2, 2);
    EXPECT_EQ(missing.GetWidth(), 0) << "the file is not tried again on every use";
    EXPECT_EQ(EngineSprite::create("absent.png"), nullptr);
}

TEST_F(Graphics, ASubTextureIsCutToItsImage) {
    WritePicture(assets, "sheet.png", 32, 32);
    CIwTexture sheet;
    sheet.LoadFromFile("sheet.png");

    // Columns -5 to 44 are cut to 0 to 31 and rows 10 to 59 to 10 to 31, which leaves 32 by 22.
    EXPECT_EQ(sheet.ExtractSubTexture(-5, 10, 50, 50)->GetTexelsMemSize(), 32 * 22 * 4);
    const auto corner = sheet.ExtractSubTexture(31, 30, 5, 5);
    // One column and two rows are left: column 31 in rows 30 and 31.
    EXPECT_THAT(std::span(corner->GetTexels(), 8), ElementsAre(31, 30, 0, 255, 31, 31, 0, 255));
    // Column 40 lies wholly outside, which gives null and not an empty texture.
    EXPECT_EQ(sheet.ExtractSubTexture(40, 0, 5, 5), nullptr);
    // Uploading lets go of the texels, so there is nothing left to cut from.
    sheet.Upload();
    EXPECT_EQ(sheet.ExtractSubTexture(0, 0, 5, 5), nullptr);
}

}  // namespace
