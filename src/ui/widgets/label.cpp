/*
 * Keeps a control's text, font and style, and mirrors them into an engine label that measures and
 * draws the text. The setters change the fields inside Invalidating; a re-layout reaches
 * InitializeFont through InvalidateControlElementDecorator, which brings the engine label up to
 * date and, if asked, shrinks the text to fit the parent. GetRealSize reports the measured size,
 * and RenderElement applies the current colour and transparency. When the font cannot be opened
 * there is no engine label: the text then measures 0 by 0 and nothing is drawn.
 */
#include "ui/widgets/label.h"

#include "core/scope_guard.h"
#include "engine/label.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "ui/drawing/graphics.h"

namespace UserInterface {
namespace {

using EngineLabel = Engine::Label;

constexpr char kBaseFont[] = R"(Theme\Fonts\BaseFont.ttf)";
constexpr int kDefaultFontSize = 10;
// A line of this size is higher than any screen.
constexpr int kMaxFontSize = 200;
constexpr vector2d<float> kShadowOffset{2, 2};

Engine::TextHAlignment GetHAligment(TextHorizontalAlignmentType alignment) {
    using enum Engine::TextHAlignment;
    return alignment == TextCenter ? Centre : alignment == TextRight ? Right : Left;
}

Engine::TextVAlignment GetVAligment(TextVerticalAlignmentType alignment) {
    using enum Engine::TextVAlignment;
    return alignment == TextTop ? Top : alignment == TextBottom ? Bottom : Centre;
}

// Truncates, so neighbouring font sizes can share a pixel size: at a scale of 0.5, sizes 10 and 11
// both give 5.
int PixelSize(float textScale, int fontSize) { return TruncateToInt(textScale * static_cast<float>(fontSize)); }

std::shared_ptr<EngineLabel> CreateEngineLabel(const std::string& font, const std::string& text, int pixels) {
    auto label = std::make_shared<EngineLabel>();
    return label->InitWithFont(PlatformPathFormatOrigin(font), text, pixels) ? label : nullptr;
}

// The engine's y grows upwards.
EngineLabel::Shadow ShadowAt(std::uint8_t alpha) { return {{0, 0, 0, alpha}, {kShadowOffset.x, -kShadowOffset.y}}; }

}  // namespace

Label::Label(std::string text, TextHorizontalAlignmentType horizontal, TextVerticalAlignmentType vertical,
             const UIColour& colour)
    : text_(std::move(text)),
      fontName_(kBaseFont),
      style_{.horizontal = horizontal, .vertical = vertical, .fontSize = kDefaultFontSize},
      textScale_(DisplayManager::Instance()->fontFactor) {
    Color(colour);
    SetTouchable(false);
    // A constructor cannot reach a derived override of this virtual method, and the qualified name
    // says so.
    Label::InitializeFont();
}

Label::~Label() = default;

// Tries each next size on a throwaway label until one is too high: if 13 is the first to exceed
// `height`, the loop stops at 12. Size 1 is never measured, and is also the answer when the font
// cannot be opened.
int Label::GetMaxFontSizeByFitHeight(float height) {
    const float textScale = DisplayManager::Instance()->fontFactor;
    int size = 1;
    for (; size < kMaxFontSize; ++size) {
        const auto larger = CreateEngineLabel(kBaseFont, "Test", PixelSize(textScale, size + 1));
        if (!larger || larger->ContentSize().height > height) break;
    }
    return size;
}

void Label::ChangeText(std::string_view text, bool relayout) {
    if (text == text_) return;
    // BeginInvalidate keeps no copy of the text, so this flag is what tells IsChangedProperties
    // about the change.
    const auto changed = ScopedValue(textOrFontChanged_, true);
    Invalidating(relayout, [&] { SetTextImpl(text); });
}

// Unlike a text, a name that is already set still counts as a change.
void Label::FontName(std::string file, bool relayout) {
    const auto changed = ScopedValue(textOrFontChanged_, true);
    Invalidating(relayout, [&] { fontName_ = std::move(file); });
}

void Label::FontSize(int size, bool relayout) {
    Invalidating(relayout, [&] { style_.fontSize = size; });
}

void Label::TextHorizontalAligment(TextHorizontalAlignmentType alignment, bool relayout) {
    Invalidating(relayout, [&] { style_.horizontal = alignment; });
}

void Label::TextVerticalAlignment(TextVerticalAlignmentType alignment, bool relayout) {
    Invalidating(relayout, [&] { style_.vertical = alignment; });
}

void Label::IsAdaptFont(bool adapt) {
    Invalidating(true, [&] { style_.adaptFont = adapt; });
}

// Moves the top left corner by the shadow's offset and keeps the bottom right one: 100 wide at x
// 10 becomes 98 wide at x 12, and both end at 110.
UIRect Label::GetBoundsShadow() const {
    UIRect bounds = GetBounds();
    bounds.pos += kShadowOffset;
    bounds.size -= kShadowOffset;
    return bounds;
}

vector2d<float> Label::TextSize() const {
    if (!engineLabel_) return {0, 0};
    const Engine::Size size = engineLabel_->ContentSize();
    return {size.width, size.height};
}

// An axis that the size mode fixes keeps the control's own size; otherwise the text decides.
vector2d<float> Label::GetRealSize() {
    vector2d<float> size = TextSize();
    if (SizeMode() == SizeModeByHeight) size.y = GetSize().y;
    if (SizeMode() == SizeModeByWidth) size.x = GetSize().x;
    return size;
}

void Label::BeginInvalidate() {
    ControlElement::BeginInvalidate();
    savedStyle_ = style_;
    savedSizeToContent_ = GetSizeToContent();
}

bool Label::IsChangedProperties() const {
    return ControlElement::IsChangedProperties() || textOrFontChanged_ || style_ != savedStyle_ ||
           GetSizeToContent() != savedSizeToContent_;
}

void Label::InvalidateControlElementDecorator(WeakRef<ControlElement> parent) {
    ControlElement::InvalidateControlElementDecorator(std::move(parent));
    InitializeFont();
}

void Label::InitializeFont() {
    textOrFontChanged_ = false;
    updateEngineLabelWithFontSize(PixelSize(textScale_, style_.fontSize));

    const AutoRef<ControlElement> parent = GetParent().Lock();
    if (!parent || !style_.adaptFont) return;
    const vector2d<float> room = parent->GetSize();
    // Only the pixel size shrinks, so FontSize() still returns the size that was asked for. The
    // search ends at size 0 even if that does not fit, and at once without an engine label, whose
    // text measures 0 by 0.
    for (int size = style_.fontSize - 1; size >= 0 && (TextSize().x > room.x || TextSize().y > room.y); --size) {
        updateEngineLabelWithFontSize(PixelSize(textScale_, size));
    }
}

// The engine's setters ignore values that it already has, so it is simply told everything.
void Label::updateEngineLabelWithFontSize(int pixels) {
    // Another pixel size or font needs a new engine label, while a new text goes through SetText
    // below. After a failure the pointer is null, so the next call tries again.
    if (!engineLabel_ || engineLabel_->PixelSize() != pixels || engineFontName_ != fontName_) {
        engineLabel_ = CreateEngineLabel(fontName_, text_, pixels);
        engineFontName_ = fontName_;
    }
    if (!engineLabel_) return;
    engineLabel_->SetText(text_);
    engineLabel_->SetHorizontalAlignment(GetHAligment(style_.horizontal));
    engineLabel_->SetVerticalAlignment(GetVAligment(style_.vertical));
    UpdateEngineLabelSize();
    UpdateFontEngineFlags();
}

void Label::UpdateEngineLabelSize() {
    const vector2d<float> limit = GetMaxSize();
    if (SizeMode() == SizeModeFixed) {
        // A maximum width of 0 means that none is set, and the display's width takes its place.
        engineLabel_->SetMaxLineWidth(limit.x > 0 ? limit.x : static_cast<float>(DisplayManager::GetWidth()));
    } else {
        engineLabel_->SetMaxLineWidth(limit.y > 0 ? limit.x : GetSize().x);
    }
}

void Label::UpdateFontEngineFlags() {
    // Full opacity is only a start: RenderElement replaces it with the alpha of the text.
    engineLabel_->SetShadow(style_.showShadow ? std::optional(ShadowAt(255)) : std::nullopt);
    engineLabel_->SetWrap(style_.flags == FontWordWrap);
    engineLabel_->SetUnderline(style_.flags == FontUnderline);
}

void Label::RenderElement(UIGraphics& graphics) {
    if (!engineLabel_) return;
    const UIColour colour = Color();
    // A colour alpha of 200 at a transparency of 0.25 gives 150.
    const auto alpha = static_cast<std::uint8_t>(TruncateToInt((1 - graphics.Transparent()) * colour.a));
    engineLabel_->SetTextColour({colour.r, colour.g, colour.b, alpha});
    // The shadow has an alpha of its own, and would stay solid while the text fades.
    if (engineLabel_->GetShadow()) engineLabel_->SetShadow(ShadowAt(alpha));
    graphics.DrawText(engineLabel_, ScaledBounds(graphics), AnimationScale());
}

}  // namespace UserInterface
