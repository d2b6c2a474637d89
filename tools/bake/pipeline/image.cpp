/*
 * Moves pictures between PNG files and Image, and edits them in memory. ReadPng and EncodePng both
 * start the codec and then go through an SDL surface, whose RGBA32 format has the same byte order
 * as Rgba. DrawOver blends pixel by pixel through Over, and BleedColour grows colour outwards ring
 * by ring through TakeNeighbourColour.
 */
#include "bake/pipeline/image.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace Bake {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// SDL_image would start its codec on first use, which is not safe from several threads at once.
void StartCodec() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG); }

Rgba Over(Rgba top, Rgba bottom) {
    // Weights are alphas scaled by 255, so the sums stay in whole numbers. White at alpha 128 over
    // opaque black weighs 32640 against 32385, 65025 in total, which gives grey 128 at alpha 255.
    const int topWeight = top.a * 255;
    const int bottomWeight = bottom.a * (255 - top.a);
    const int total = topWeight + bottomWeight;
    // Both pixels are fully transparent; the division below would be by zero.
    if (total == 0) return top;
    const auto mix = [&](int upper, int lower) {
        return static_cast<std::uint8_t>((upper * topWeight + lower * bottomWeight + total / 2) / total);
    };
    return {mix(top.r, bottom.r), mix(top.g, bottom.g), mix(top.b, bottom.b),
            static_cast<std::uint8_t>((total + 127) / 255)};
}

// Gives a pixel the mean colour of its coloured neighbours; false when it has none.
bool TakeNeighbourColour(Image& image, const std::vector<bool>& coloured, int x, int y) {
    int r = 0, g = 0, b = 0, count = 0;
    for (int ny = y - 1; ny <= y + 1; ++ny) {
        for (int nx = x - 1; nx <= x + 1; ++nx) {
            // Counts only pixels that had colour before this ring began. Those filled during the
            // ring are skipped, so the result does not depend on the scanning order.
            if (!image.Contains(nx, ny) || !coloured[ny * image.width + nx]) continue;
            const Rgba neighbour = image.At(nx, ny);
            r += neighbour.r;
            g += neighbour.g;
            b += neighbour.b;
            ++count;
        }
    }
    if (count == 0) return false;
    const auto mean = [count](int sum) { return static_cast<std::uint8_t>(sum / count); };
    // Alpha stays 0: the pixel gains a colour for filtering but remains invisible.
    image.At(x, y) = {mean(r), mean(g), mean(b), 0};
    return true;
}

}  // namespace

Image ReadPng(const Path& file) {
    StartCodec();
    const Surface loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (!loaded) throw BakeError(file, IMG_GetError());
    const Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) throw BakeError(file, SDL_GetError());

    Image image(rgba->w, rgba->h);
    for (int y = 0; y < image.height; ++y) {
        // Copied row by row, because SDL may pad its rows, making the pitch larger than width
        // times 4.
        std::memcpy(&image.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch,
                    image.width * sizeof(Rgba));
    }
    return image;
}

std::string EncodePng(const Image& image) {
    StartCodec();
    // A picture without transparency, such as a map, is smaller without its alpha channel.
    const bool opaque = std::ranges::all_of(image.pixels, [](const Rgba& pixel) { return pixel.a == 255; });
    // The surface below borrows these bytes without copying them, so the vector is declared first
    // and is destroyed last.
    std::vector<std::uint8_t> rgb;
    if (opaque) {
        rgb.reserve(image.pixels.size() * 3);
        for (const Rgba& pixel : image.pixels) rgb.insert(rgb.end(), {pixel.r, pixel.g, pixel.b});
    }
    const Surface surface(
        opaque ? SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), image.width, image.height, 24, image.width * 3,
                                                    SDL_PIXELFORMAT_RGB24)
               : SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba*>(image.pixels.data()), image.width, image.height,
                                                    32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    std::string bytes;
    SDL_RWops sink{};
    // The sink sends the encoder's output straight into the string. It lives on the stack and has
    // no close function, hence the 0 passed to IMG_SavePNG_RW, which tells it not to close the
    // sink.
    sink.hidden.unknown.data1 = &bytes;
    sink.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
        static_cast<std::string*>(self->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
        // Reporting the full count tells the encoder that everything was written.
        return count;
    };
    if (!surface || IMG_SavePNG_RW(surface.get(), &sink, 0) != 0) throw BakeError("PNG encoder", IMG_GetError());
    return bytes;
}

void DrawOver(Image& target, const Image& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        for (int column = 0; column < source.width; ++column) {
            // Tested for each pixel, so x and y may be negative.
            if (!target.Contains(x + column, y + row)) continue;
            Rgba& pixel = target.At(x + column, y + row);
            pixel = Over(source.At(column, row), pixel);
        }
    }
}

void BleedColour(Image& image, int distance) {
    std::vector<bool> coloured;
    for (const Rgba& pixel : image.pixels) coloured.push_back(pixel.a > 0);
    for (int ring = 0; ring < distance; ++ring) {
        // The new mask is kept apart until the ring is done. With a distance of 2, a pixel two
        // steps from the colour finds nothing in the first ring and takes its colour from
        // first-ring pixels in the second.
        std::vector<bool> grown = coloured;
        for (int y = 0; y < image.height; ++y) {
            for (int x = 0; x < image.width; ++x) {
                const int index = y * image.width + x;
                if (!coloured[index]) grown[index] = TakeNeighbourColour(image, coloured, x, y);
            }
        }
        coloured = std::move(grown);
    }
}

}  // namespace Bake
