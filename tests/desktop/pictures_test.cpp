/*
 * Feeds pictures made on the spot to the picture decoder and the window icon loader, both of which
 * must accept PNGs and nothing else. One helper encodes a plain picture through whichever SDL
 * writer it is given, another forges the size in a PNG's header. The decoder's answer is judged by
 * its size and first byte, the icon loader's by what it logs.
 */
#include <SDL_image.h>
#include <gmock/gmock.h>

#include <string_view>
#include <vector>

#include "desktop/backends/sdl_pictures.h"
#include "desktop/window.h"
#include "support/headless_host.h"
#include "support/log_capture.h"

namespace {

using Bytes = std::vector<uint8_t>;
using testing::ElementsAre;
using testing::HasSubstr;

// The 0 leaves the sink open, since Encode still has to ask it how much was written.
int SavePng(SDL_Surface* surface, SDL_RWops* sink) { return IMG_SavePNG_RW(surface, sink, 0); }
int SaveBmp(SDL_Surface* surface, SDL_RWops* sink) { return SDL_SaveBMP_RW(surface, sink, 0); }
int SaveJpeg(SDL_Surface* surface, SDL_RWops* sink) { return IMG_SaveJPG_RW(surface, sink, 0, 90); }

// A picture of one colour, written by `save`.
Bytes Encode(int (*save)(SDL_Surface*, SDL_RWops*), int width = 3, int height = 2) {
    const Desktop::Surface picture(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(picture.get(), nullptr, SDL_MapRGBA(picture->format, 200, 100, 50, 255));
    // Room for the largest picture encoded here; the buffer is cut to the written length
    // afterwards.
    Bytes bytes(64 * 1024);
    SDL_RWops* sink = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    EXPECT_EQ(save(picture.get(), sink), 0) << SDL_GetError();
    bytes.resize(SDL_RWtell(sink));
    SDL_RWclose(sink);
    return bytes;
}

// The PNG with the size in its header replaced, and the header's checksum made to match.
Bytes Resized(Bytes png, uint32_t width, uint32_t height) {
    // Skips the 8-byte signature and the 4-byte chunk length. The checksum covers the 4-byte chunk
    // type and 13 bytes of data from here, so it sits at 12 + 17 = 29.
    constexpr size_t kHeaderAt = 12;
    constexpr size_t kHeaderSize = 4 + 13;
    const auto put = [&png](size_t at, uint32_t value) {
        // PNG numbers are big-endian: 1,000,000 is stored as 00 0F 42 40.
        for (int i = 0; i < 4; ++i) png[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
    };
    put(kHeaderAt + 4, width);
    put(kHeaderAt + 8, height);
    // CRC-32 bit by bit, started from all ones and inverted at the end. With a stale checksum the
    // picture could be refused as damaged, and its size would go untested.
    uint32_t crc = ~0u;
    for (size_t i = kHeaderAt; i < kHeaderAt + kHeaderSize; ++i) {
        crc ^= png[i];
        for (int bit = 0; bit < 8; ++bit) crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320u : 0);
    }
    put(kHeaderAt + kHeaderSize, ~crc);
    return png;
}

// Only a view: the bytes must outlive it. A temporary passed in the same call, as below, lives
// just long enough.
std::string_view Text(const Bytes& bytes) { return {reinterpret_cast<const char*>(bytes.data()), bytes.size()}; }

// Every other decoder would take these pictures too: only the PNG decoder may see them, and only if they are PNGs.
TEST(Pictures, OnlyAWholePngIsDecoded) {
    const Bytes png = Encode(SavePng);
    Bytes claimsAnotherFormat = png;
    // Covers the whole PNG signature, while the picture data behind it stays intact.
    std::ranges::copy(std::string_view("gimp xcf "), claimsAnotherFormat.begin());
    // Decoded pictures are 3 x 2 unless said otherwise; refused ones are 0 x 0.
    const struct {
        const char* what;
        Bytes bytes;
        bool decoded;
        int width = 3;
        int height = 2;
    } kCases[] = {
        {"a PNG", png, true},
        {"a PNG as wide as the widest that is taken", Encode(SavePng, 8192, 2), true, 8192},
        {"a PNG as tall as the tallest that is taken", Encode(SavePng, 2, 8192), true, 2, 8192},
        {"a PNG one pixel wider", Encode(SavePng, 8193, 2), false},
        {"a PNG one pixel taller", Encode(SavePng, 2, 8193), false},
        {"a PNG whose header claims a million pixels a side", Resized(png, 1'000'000, 1'000'000), false},
        {"a BMP", Encode(SaveBmp), false},
        {"a JPEG", Encode(SaveJpeg), false},
        {"a PNG whose first bytes claim another format", claimsAnotherFormat, false},
        {"a PNG cut short", Bytes(png.begin(), png.begin() + png.size() / 2), false},
        {"a PNG signature alone", Bytes(png.begin(), png.begin() + 8), false},
        {"nothing", {}, false},
    };

    Desktop::SdlPictures pictures;
    for (const auto& c : kCases) {
        const Engine::Image image = pictures.Decode(c.bytes);
        EXPECT_EQ(image.width, c.decoded ? c.width : 0) << c.what;
        EXPECT_EQ(image.height, c.decoded ? c.height : 0) << c.what;
        // The first byte is the red of the fill colour, 200. An empty image has no byte to look
        // at, hence the check.
        EXPECT_EQ(image.Empty() ? 0 : image.pixels[0], c.decoded ? 200 : 0) << c.what;
    }
}

TEST(Pictures, AWindowIconThatIsNoPngIsLoggedAndLeftOut) {
    Testing::HeadlessHost host({.width = 64, .height = 64, .realDrawing = true});
    const Testing::TempDir folder;
    folder.Write("icon.png", Text(Encode(SavePng)));
    folder.Write("icon.bmp", Text(Encode(SaveBmp)));

    const Testing::LogCapture log;
    for (const char* name : {"icon.png", "icon.bmp", "absent.png"}) host.RealWindow()->SetIcon(folder.Path() / name);
    // Exactly these two lines in this order, so the good PNG must log nothing.
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("icon.bmp"), HasSubstr("absent.png")));
}

}  // namespace
