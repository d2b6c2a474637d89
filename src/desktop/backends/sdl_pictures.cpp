#include "desktop/backends/sdl_pictures.h"

#include <SDL_image.h>

#include <algorithm>
#include <climits>
#include <string_view>

namespace Desktop {
namespace {

// A PNG opens with these eight bytes and then its header chunk: four bytes of length, "IHDR", the width and the
// height, both big-endian.
constexpr uint8_t kPngSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr std::string_view kHeaderChunk = "IHDR";
constexpr size_t kHeaderChunkAt = 12;
constexpr size_t kWidthAt = 16;
constexpr size_t kHeightAt = 20;
// Four times the side of our largest picture. The decoder makes room for every pixel that the header claims before it
// reads any, so a few bytes claiming a far larger picture would have it ask for terabytes; this side keeps that to a
// quarter of a gigabyte.
constexpr uint32_t kLargestSide = 8192;

uint32_t BigEndianAt(std::span<const uint8_t> bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// The decoder checks the rest.
bool IsPngOfSaneSize(std::span<const uint8_t> bytes) {
    return bytes.size() >= kHeightAt + 4 && bytes.size() <= INT_MAX &&
           std::ranges::equal(kPngSignature, bytes.first(sizeof kPngSignature)) &&
           std::ranges::equal(kHeaderChunk, bytes.subspan(kHeaderChunkAt, kHeaderChunk.size())) &&
           BigEndianAt(bytes, kWidthAt) <= kLargestSide && BigEndianAt(bytes, kHeightAt) <= kLargestSide;
}

}  // namespace

Surface DecodePng(std::span<const uint8_t> bytes) {
    // Our pictures are all PNGs, and some come from the network, so the bytes go to the PNG decoder alone: a loader
    // that guesses the format from the first bytes would hand a file claiming some other format to a decoder that
    // trusts the sizes it reads.
    if (!IsPngOfSaneSize(bytes)) return nullptr;
    const Handle<SDL_RWops, SDL_RWclose> source(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
    return Surface(source ? IMG_LoadPNG_RW(source.get()) : nullptr);
}

Engine::Image TakeAsImage(SDL_Surface* surface) {
    Surface rgba(surface);
    if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba.reset(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!rgba) return {};

    Engine::Image image{rgba->w, rgba->h};
    const size_t rowBytes = static_cast<size_t>(image.width) * 4;
    image.pixels.reserve(rowBytes * image.height);
    const auto* row = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < image.height; ++y, row += rgba->pitch) {
        image.pixels.insert(image.pixels.end(), row, row + rowBytes);
    }
    return image;
}

Engine::Image SdlPictures::Decode(std::span<const uint8_t> bytes) { return TakeAsImage(DecodePng(bytes).release()); }

bool SdlPictures::SaveAsRgb(const Engine::Image& image, const std::string& path) {
    const Surface rgb(SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 24, SDL_PIXELFORMAT_RGB24));
    return rgb &&
           SDL_ConvertPixels(image.width, image.height, SDL_PIXELFORMAT_RGBA32, image.pixels.data(), image.width * 4,
                             SDL_PIXELFORMAT_RGB24, rgb->pixels, rgb->pitch) == 0 &&
           IMG_SavePNG(rgb.get(), path.c_str()) == 0;
}

}  // namespace Desktop
