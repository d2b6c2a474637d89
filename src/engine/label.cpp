/*
 * Turns a string into a picture and draws it, in two cached stages. CurrentLayout() splits the
 * text into measured lines when it is first asked; Draw() has Rasterise() paint those lines into
 * one texture that holds white texels with the glyphs' coverage as alpha. Invalidate() drops both
 * stages, so a property that changes the shape of the text has to go through it. Colour, shadow,
 * position and scale are applied to the quads at each draw and need no new texture.
 */
#include "engine/label.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/director.h"
#include "engine/texture.h"

namespace Engine {
namespace {

// A clear border, so that filtering fades the outermost texels instead of smearing them.
constexpr int kBorder = 1;

void CopyCoverage(const Image& line, Image& canvas, int left, int top) {
    const int width = std::min(line.width, canvas.width - left);
    const int height = std::min(line.height, canvas.height - top);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            uint8_t& alpha = canvas.pixels[((top + y) * canvas.width + left + x) * 4 + 3];
            // Where two lines overlap the greater coverage wins, so the clear texels of a later
            // line don't erase the glyphs of an earlier one.
            alpha = std::max(alpha, line.pixels[(y * line.width + x) * 4 + 3]);
        }
    }
}

}  // namespace

bool Label::InitWithFont(const std::string& fontName, const std::string& text, int pixelSize) {
    text_ = text;
    pixelSize_ = pixelSize;
    // Cleared first, so that a label set up again without success doesn't go on using its former
    // font.
    font_ = nullptr;
    Invalidate();
    if (pixelSize <= 0) return true;
    if (const Director* director = Director::Instance()) {
        font_ = director->GetBackends().text.FindFont(director->GetFiles().FullPath(fontName), pixelSize);
    }
    return font_ != nullptr;
}

void Label::Invalidate() {
    layout_.reset();
    texture_.reset();
}

Size Label::ContentSize() const {
    const Layout& layout = CurrentLayout();
    return {static_cast<float>(layout.width), static_cast<float>(layout.height)};
}

const Label::Layout& Label::CurrentLayout() const {
    if (layout_) return *layout_;
    Layout layout;
    if (font_) {
        std::istringstream text(text_);
        // "a\n\nb" gives three lines, the empty one as high as the others, while a newline at the
        // very end adds none.
        for (std::string paragraph; std::getline(text, paragraph);) BreakIntoLines(paragraph, layout.lines);
        for (const Line& line : layout.lines) layout.width = std::max(layout.width, line.width);
        layout.height = static_cast<int>(layout.lines.size()) * font_->LineHeight();
    }
    return *(layout_ = std::move(layout));
}

void Label::BreakIntoLines(const std::string& paragraph, std::vector<Line>& lines) const {
    const auto fits = [this](const std::string& line) {
        return !wrap_ || maxLineWidth_ <= 0 || static_cast<float>(font_->Width(line)) <= maxLineWidth_;
    };
    const auto add = [&](const std::string& line) { lines.push_back({line, font_->Width(line)}); };
    // A paragraph that fits keeps its spaces as they are. Breaking one reads it word by word,
    // which shrinks each run of white space to a single space.
    if (fits(paragraph)) return add(paragraph);

    std::istringstream words(paragraph);
    std::string line;
    // With a limit of 70, if "one two" measures 60 and "one two three" 90, the lines become "one
    // two" and "three". The first word of a line is taken without a test, so the loop moves on
    // even when that word alone is too wide.
    for (std::string word; words >> word;) {
        if (line.empty()) {
            line = word;
        } else if (fits(line + ' ' + word)) {
            line += ' ' + word;
        } else {
            add(line);
            line = word;
        }
    }
    // The last line is still pending here. It is empty if the paragraph was nothing but white
    // space, which then still takes up a line.
    add(line);
}

std::shared_ptr<Texture> Label::Rasterise() const {
    const Layout& layout = CurrentLayout();
    Image canvas{layout.width + 2 * kBorder, layout.height + 2 * kBorder};
    canvas.pixels.assign(static_cast<size_t>(canvas.width) * canvas.height * 4, 255);
    // Clear texels stay white because alpha is straight and the linear filter mixes colours too:
    // black ones would darken the edges of the glyphs.
    for (size_t alpha = 3; alpha < canvas.pixels.size(); alpha += 4) canvas.pixels[alpha] = 0;

    int top = kBorder;
    for (const Line& line : layout.lines) {
        // In a layout 101 wide, a line of 60 has a slack of 41: it is indented by 0, 20 or 41.
        const int slack = layout.width - line.width;
        const int indent = horizontalAlignment_ == TextHAlignment::Left     ? 0
                           : horizontalAlignment_ == TextHAlignment::Centre ? slack / 2
                                                                            : slack;
        if (line.width > 0) CopyCoverage(font_->Rasterise(line.text, underline_), canvas, kBorder + indent, top);
        top += font_->LineHeight();
    }
    return Texture::Create(canvas);
}

void Label::Draw(Renderer& renderer) {
    if (CurrentLayout().width == 0) return;
    const int generation = Director::Instance()->GraphicsGeneration();
    // A new graphics generation calls for a new texture, but the layout is kept, as it holds just
    // text and measurements.
    if (!texture_ || textureGeneration_ != generation) {
        texture_ = Rasterise();
        textureGeneration_ = generation;
    }
    if (!texture_) return;

    // Taken from the texture, so it includes the border: a layout of 100 by 40 is drawn as 102 by
    // 42. The border is equal on all sides, which keeps the text centred.
    const Size size{static_cast<float>(texture_->Width()) * Scale(), static_cast<float>(texture_->Height()) * Scale()};
    Vec2 corner{Position().x - size.width / 2, Position().y - size.height / 2};
    // Unscaled text is sharp only on whole pixels.
    if (Scale() == 1) corner = {std::round(corner.x), std::round(corner.y)};

    Quad quads[2];
    size_t count = 0;
    // The shadow comes before the text in the array, so that the text lies over it. Its offset
    // grows with the label: 2 at scale 1.5 is 3.
    if (shadow_) {
        const Vec2 offset = shadow_->offset;
        quads[count++] =
            MakeQuad({{corner.x + offset.x * Scale(), corner.y + offset.y * Scale()}, size}, shadow_->colour);
    }
    quads[count++] = MakeQuad({corner, size}, colour_);
    renderer.DrawQuads(*texture_, Blend::Alpha, {quads, count});
}

}  // namespace Engine
