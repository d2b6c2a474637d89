// TrueType text. Measuring is cheap and needs no graphics; a label is rasterised only when it is drawn after a change.
#pragma once

#include <optional>

#include "engine/node.h"

namespace Engine {

class Font;

enum class TextHAlignment { Left, Centre, Right };
enum class TextVAlignment { Top, Centre, Bottom };

// Its box hugs the text, and is centred on the position. Text is never clipped.
class Label : public Node {
public:
    struct Shadow {
        Colour colour;
        Vec2 offset;  // y up
    };

    // False when the font cannot be loaded; such a label, like one of size 0, measures 0 and draws nothing.
    bool InitWithFont(const std::string& fontName, const std::string& text, int pixelSize);
    int PixelSize() const { return pixelSize_; }

    const std::string& Text() const { return text_; }
    void SetText(const std::string& text) { Change(text_, text); }
    // How lines of unequal width lie in the box.
    void SetHorizontalAlignment(TextHAlignment alignment) { Change(horizontalAlignment_, alignment); }
    // Without effect on the picture, as the box is never taller than the text.
    void SetVerticalAlignment(TextVAlignment alignment) { verticalAlignment_ = alignment; }
    TextVAlignment VerticalAlignment() const { return verticalAlignment_; }
    // Counts only while wrapping is on; 0 or less is no limit. A word that is too long overhangs.
    void SetMaxLineWidth(float width) { Change(maxLineWidth_, width); }
    void SetWrap(bool wrap) { Change(wrap_, wrap); }
    void SetUnderline(bool underline) { Change(underline_, underline); }

    Colour TextColour() const { return colour_; }
    void SetTextColour(Colour colour) { colour_ = colour; }
    const std::optional<Shadow>& GetShadow() const { return shadow_; }
    void SetShadow(std::optional<Shadow> shadow) { shadow_ = shadow; }

    Size ContentSize() const override;

protected:
    void Draw(Renderer& renderer) override;

private:
    struct Line {
        std::string text;
        int width;
    };
    struct Layout {
        std::vector<Line> lines;
        int width = 0;
        int height = 0;
    };

    template <class T>
    void Change(T& property, const T& value) {
        if (property == value) return;
        property = value;
        Invalidate();
    }
    void Invalidate();
    const Layout& CurrentLayout() const;
    void BreakIntoLines(const std::string& paragraph, std::vector<Line>& lines) const;
    std::shared_ptr<Texture> Rasterise() const;

    Font* font_ = nullptr;
    int pixelSize_ = 0;
    std::string text_;
    TextHAlignment horizontalAlignment_ = TextHAlignment::Left;
    TextVAlignment verticalAlignment_ = TextVAlignment::Top;
    float maxLineWidth_ = 0;
    bool wrap_ = false;
    bool underline_ = false;
    Colour colour_ = kWhite;
    std::optional<Shadow> shadow_;

    mutable std::optional<Layout> layout_;
    std::shared_ptr<Texture> texture_;
    int textureGeneration_ = 0;
};

}  // namespace Engine
