// Carries the window to the screen as a grid of power-of-two textures.
#include <algorithm>
#include <cstring>

#include "platform/graphics/iw_gx.h"
#include "platform/graphics/texture.h"
#include "render/graphics_mode.h"
#include "render/isometry_graphic_engine.h"

namespace {

// A column or a row of tiles.
struct Strip {
    int textureStart;  // in the window, border included
    int textureSize;
    int screenStart;
    int screenEnd;
    // The two UVs enclose only the inner texels. With a lead of 1, 254 inner texels and a texture
    // of 256 they are 1/256 and 255/256, so the border is never stretched over the strip itself.
    float uvStart;
    float uvEnd;
};

using Strips = StaticArray<Strip, DisplayManager::kMaxTiles>;

// Scales the view to the screen along one axis. The pixels that rounding leaves over go to the first strips.
Strips LayOut(TileSpan ScreenTile::*axis, int count, int viewSize, int screenSize, int screenStart) {
    const auto& tiles = DisplayManager::Instance()->screenTiles;
    int spare = screenSize;
    // Each share is rounded down by itself, so the sum can fall short of the screen. Three tiles
    // covering 100 of a 300 pixel view on 1000 pixels get 333 each and leave 1 spare; with inner
    // equal to covered, the lengths become 334, 333 and 333.
    for (int i = 0; i < count; ++i) spare -= (tiles[i].*axis).covered * screenSize / viewSize;

    Strips strips;
    int windowStart = 0;
    for (int i = 0; i < count; ++i) {
        const TileSpan& span = tiles[i].*axis;
        const int length = span.inner * screenSize / viewSize + spare / count + (i < spare % count ? 1 : 0);
        const auto texels = static_cast<float>(span.TextureSize());
        // The texture begins `lead` pixels before the strip's own part, so the first strip can
        // start at a negative position. CalculateRectangle clips that.
        strips.push_back({.textureStart = windowStart - span.lead,
                          .textureSize = span.TextureSize(),
                          .screenStart = screenStart,
                          .screenEnd = screenStart + length,
                          .uvStart = static_cast<float>(span.lead) / texels,
                          .uvEnd = static_cast<float>(span.lead + span.inner) / texels});
        // The window advances by what the tile covers, the screen by the length drawn. Each strip
        // starts where the last one ended, which leaves no gap between tiles.
        windowStart += span.covered;
        screenStart += length;
    }
    return strips;
}

}  // namespace

void IsometryGraphicEngine::Initialise(bool draw) { draw ? DrawTiles() : ProvideTiles(); }

void IsometryGraphicEngine::ProvideTiles() {
    const DisplayManager& display = *DisplayManager::Instance();
    const auto sizeOf = [&](int row, int column) {
        // Slots beyond the current grid ask for a size of zero. The test comes before the lookup,
        // so no tile past the counts is read.
        if (row >= display.tileCountY || column >= display.tileCountX) return vector2d<int>{};
        return vector2d<int>{display.screenTiles[column].x.TextureSize(), display.screenTiles[row].y.TextureSize()};
    };

    // Everything is given back first, so that a texture can move to another slot.
    for (int row = 0; row < DisplayManager::kMaxTiles; ++row) {
        for (int column = 0; column < DisplayManager::kMaxTiles; ++column) {
            texturePool_.FreeUseIfNeccessary(tiles_[row][column], sizeOf(row, column));
        }
    }
    for (int row = 0; row < display.tileCountY; ++row) {
        for (int column = 0; column < display.tileCountX; ++column) {
            texturePool_.GetTexture(tiles_[row][column], sizeOf(row, column));
        }
    }
}

void IsometryGraphicEngine::DrawTiles() {
    const DisplayManager& display = *DisplayManager::Instance();
    const Strips columns =
        LayOut(&ScreenTile::x, display.tileCountX, display.viewWidth, display.uiWidth, display.uiOffsetX);
    const Strips rows =
        LayOut(&ScreenTile::y, display.tileCountY, display.viewHeight, display.uiHeight, display.uiOffsetY);

    // Counts quads, not grid cells: a slot without a texture takes no vertices, and the limit
    // keeps the writes within tileVertices_.
    int drawn = 0;
    for (int i = 0; i < rows.size(); ++i) {
        for (int j = 0; j < columns.size() && drawn < kMaxDrawnTiles; ++j) {
            CIwTexture* texture = tiles_[i][j];
            if (!texture) continue;
            const Strip& x = columns[j];
            const Strip& y = rows[i];
            // render() refreshes the window only in this same state. In other frames the textures
            // are drawn again with the texels they already hold.
            if (IsRenderState()) UploadTile(*texture, {x.textureStart, y.textureStart}, {x.textureSize, y.textureSize});

            const int first = 4 * drawn++;
            // The corners run top left, bottom left, bottom right, top right, the order SetQuad
            // gives the positions. Changing one without the other would turn or mirror the tile.
            const vector2d<float> uvs[] = {
                {x.uvStart, y.uvStart}, {x.uvStart, y.uvEnd}, {x.uvEnd, y.uvEnd}, {x.uvEnd, y.uvStart}};
            std::ranges::copy(uvs, &tileVertices_.uvs[first]);
            tileVertices_.SetQuad(first, {x.screenStart, y.screenStart, x.screenEnd, y.screenEnd},
                                  UserInterface::kWhite);
            IwGxDrawQuads(Engine::Blend::Off, texture, &tileVertices_.positions[first], &tileVertices_.uvs[first],
                          &tileVertices_.colours[first], 4);
        }
    }
}

void IsometryGraphicEngine::UploadTile(CIwTexture& texture, vector2d<int> start, vector2d<int> size) {
    std::uint8_t* texels = texture.GetTexels();
    // The texture's own width sets the row pitch here, even where the strip asks for less.
    CalculateRectangle(texels, {texture.GetWidth(), texture.GetHeight()}, start, size);
    texture.ChangeTexels(texels, imageMapFormat);
}

// Copies a rectangle of the window's colours to the top left of `destination`, as far as both reach.
void IsometryGraphicEngine::CalculateRectangle(std::uint8_t* destination, const vector2d<int>& destinationSize,
                                               const vector2d<int>& start, vector2d<int> size) const {
    const PixelRect window = screenBox_.Window();
    const PixelRect wanted{0, 0, std::min(size.x, destinationSize.x), std::min(size.y, destinationSize.y)};
    // Moves the window into the tile's coordinates, where the tile's top left is 0, 0. With
    // start.x at -1 and a window 800 wide it spans 1 to 801, so a tile of 256 fills columns 1 to
    // 255, the first from window column -1 + 1 = 0. Texels outside the overlap are left as they
    // were.
    const PixelRect part = wanted.Intersection(window.Moved(-window.left - start.x, -window.top - start.y));
    if (part.IsEmpty()) return;

    for (int y = part.top; y < part.bottom; ++y) {
        // The destination is addressed in bytes and the window in pixels, so only the former is
        // scaled by COMPONENT_MAP_SIZE.
        std::memcpy(destination + (y * destinationSize.x + part.left) * COMPONENT_MAP_SIZE,
                    &window_.colours[(start.y + y) * window.Width() + start.x + part.left],
                    part.Width() * COMPONENT_MAP_SIZE);
    }
}
