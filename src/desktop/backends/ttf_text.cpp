/*
 * Opens TrueType faces from memory and draws lines of text as white pictures. FindFont reads the
 * file of a face once, then opens one font per pixel size from those shared bytes, keeping
 * failures as well as successes. The open fonts go on reading the bytes, so the bytes must stay in
 * place until the last font is closed.
 */
#include "desktop/backends/ttf_text.h"

#include <SDL_ttf.h>

#include "core/log.h"
#include "desktop/backends/sdl_pictures.h"
#include "desktop/sdl_handle.h"

namespace Desktop {
namespace {

using FontHandle = Handle<TTF_Font, TTF_CloseFont>;

class TtfFont final : public Engine::Font {
public:
    explicit TtfFont(FontHandle font) : font_(std::move(font)) {}

    int LineHeight() const override { return TTF_FontHeight(font_.get()); }

    int Width(const std::string& line) override {
        int width = 0;
        TTF_SizeUTF8(font_.get(), line.c_str(), &width, nullptr);
        return width;
    }

    Engine::Image Rasterise(const std::string& line, bool underline) override {
        // The style sticks to the font, so both cases set it.
        TTF_SetFontStyle(font_.get(), underline ? TTF_STYLE_UNDERLINE : TTF_STYLE_NORMAL);
        return TakeAsImage(TTF_RenderUTF8_Blended(font_.get(), line.c_str(), {255, 255, 255, 255}));
    }

private:
    FontHandle font_;
};

FontHandle OpenFont(std::span<const uint8_t> file, int pixelSize) {
    if (file.empty()) return nullptr;
    // SDL_TRUE makes the font close its reader, but the bytes stay with the caller.
    FontHandle font(
        TTF_OpenFontRW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE, pixelSize));
    if (font) TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
    return font;
}

// Empty, and logged, unless the file is a font.
std::vector<uint8_t> ReadFace(const std::string& path) {
    constexpr int kTrialSize = 16;

    size_t size = 0;
    const Handle<uint8_t, SDL_free> bytes(static_cast<uint8_t*>(SDL_LoadFile(path.c_str(), &size)));
    // The trial font is a temporary, closed before the bytes it reads are freed.
    if (bytes && OpenFont({bytes.get(), size}, kTrialSize)) return {bytes.get(), bytes.get() + size};
    Log("Can't open %s as a font", path.c_str());
    return {};
}

}  // namespace

TtfText::TtfText() {
    if (TTF_Init() != 0) throw StartUpError(std::string("cannot draw text: ") + TTF_GetError());
}

TtfText::~TtfText() {
    // Fonts must be closed while SDL_ttf still runs; left to the member's own destruction, they
    // would outlive TTF_Quit.
    faces_.clear();
    TTF_Quit();
}

Engine::Font* TtfText::FindFont(const std::string& path, int pixelSize) {
    const auto [entry, isNewFace] = faces_.try_emplace(path);
    Face& face = entry->second;
    if (isNewFace) face.file = ReadFace(path);

    // A size that fails keeps its null entry, so asking again returns null without another try.
    const auto [size, isNewSize] = face.sizes.try_emplace(pixelSize);
    if (isNewSize) {
        if (FontHandle font = OpenFont(face.file, pixelSize)) size->second = std::make_unique<TtfFont>(std::move(font));
    }
    return size->second.get();
}

}  // namespace Desktop
