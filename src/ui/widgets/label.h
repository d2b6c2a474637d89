// The text control. Font sizes are in design units and grow with the display. Labels never take touches.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "ui/control_element.h"

namespace Engine {
class Label;
}

namespace UserInterface {

enum TextHorizontalAlignmentType : int { TextLeft, TextCenter, TextRight };
enum TextVerticalAlignmentType : int { TextTop, TextMiddle, TextBottom };
enum FontFlagsType : int { FontPlain, FontWordWrap, FontUnderline };

class Label : public ControlElement {
public:
    Label() : Label({}, TextLeft, TextTop, kWhite) {}
    Label(std::string text, TextHorizontalAlignmentType horizontal, TextVerticalAlignmentType vertical,
          const UIColour& colour);
    ~Label() override;

    // The largest font size, at least 1, at which a line is no higher than `height` pixels.
    static int GetMaxFontSizeByFitHeight(float height);

    // Setting the text that is already there costs nothing. Without `relayout`, and for the setters that lack it, the
    // change shows at the next re-layout.
    void SetText(const std::string& text, bool relayout = true) { ChangeText(text, relayout); }
    void SetText(const char* text, bool relayout = true) { ChangeText(text ? text : "", relayout); }
    const std::string& GetText() const { return text_; }
    void FontSize(int size, bool relayout = true);
    int FontSize() const { return style_.fontSize; }
    void FontName(std::string file, bool relayout = true);
    void TextHorizontalAligment(TextHorizontalAlignmentType alignment, bool relayout = true);
    TextHorizontalAlignmentType TextHorizontalAligment() const { return style_.horizontal; }
    void TextVerticalAlignment(TextVerticalAlignmentType alignment, bool relayout = true);
    TextVerticalAlignmentType TextVerticalAlignment() const { return style_.vertical; }
    // Word wrap breaks at the width given with SetSizeByWidth, or at the maximum width of a label of fixed size.
    void FontFlags(FontFlagsType flags) { style_.flags = flags; }
    FontFlagsType FontFlags() const { return style_.flags; }
    void IsShowShadow(bool shadow) { style_.showShadow = shadow; }
    bool IsShowShadow() const { return style_.showShadow; }
    // Draws the text as much smaller than FontSize() as it takes to fit into the parent.
    void IsAdaptFont(bool adapt);
    bool IsAdaptFont() const { return style_.adaptFont; }

    UIRect GetBoundsShadow() const;

    vector2d<float> GetRealSize() override;
    vector2d<float> GetSizeByHeightImp(float height) const override { return {GetSize().x, height}; }
    vector2d<float> GetSizeByWidthImp(float width) const override { return {width, GetSize().y}; }
    void BeginInvalidate() override;
    bool IsChangedProperties() const override;

protected:
    virtual void InitializeFont();
    void InvalidateControlElementDecorator(WeakRef<ControlElement> parent) override;
    void RenderElement(UIGraphics& graphics) override;

private:
    struct LabelState {
        TextHorizontalAlignmentType horizontal = TextLeft;
        TextVerticalAlignmentType vertical = TextTop;
        FontFlagsType flags = FontPlain;
        int fontSize = 0;
        bool adaptFont = false;
        bool showShadow = true;

        bool operator==(const LabelState&) const = default;
    };

    void ChangeText(std::string_view text, bool relayout);
    void SetTextImpl(std::string_view text) { text_ = text; }
    void updateEngineLabelWithFontSize(int pixels);
    void UpdateEngineLabelSize();
    void UpdateFontEngineFlags();
    vector2d<float> TextSize() const;

    std::string text_;
    std::string fontName_;
    LabelState style_;
    LabelState savedStyle_;
    bool savedSizeToContent_ = false;
    bool textOrFontChanged_ = false;
    float textScale_;

    std::shared_ptr<Engine::Label> engineLabel_;  // null when the font cannot be opened
    std::string engineFontName_;
};

}  // namespace UserInterface
