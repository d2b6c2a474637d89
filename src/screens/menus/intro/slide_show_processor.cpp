/*
 * Plays a chain of slides with captions and music, driven by per-frame updates. Run loads the
 * first picture in front and the second slide's behind it, so the slides must be added beforehand.
 * Each update moves two clocks forward, starts the music once its delay is over, and takes the
 * state of the fade from the time since the last swap. After a fade the back picture becomes the
 * front one and another is loaded behind it, until the chain ends and Stop posts the event.
 */
#include "screens/menus/intro/slide_show_processor.h"

#include <tinyxml.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

#include "core/block_allocator.h"
#include "engine/services.h"
#include "platform/crypto_service.h"
#include "platform/tracking.h"
#include "sound/sound_engine.h"
#include "ui/compose.h"
#include "ui/drawing/graphics.h"

namespace UserInterface {
namespace {

constexpr int kCrossFadeMs = 3000;
constexpr int kAlphaAtStartOfFade = 250;
constexpr std::uint8_t kOpaqueAlpha = 255;

// Nothing for a missing child; an empty text for an empty one.
std::optional<std::string> ChildText(const TiXmlElement& parent, const char* name) {
    const TiXmlElement* child = parent.FirstChildElement(name);
    if (!child) return std::nullopt;
    return child->GetText() ? child->GetText() : "";
}

// Text without a leading number gives 0, "4000ms" gives 4000, and a number outside the range of
// int ends up at the nearest limit.
int LeadingNumber(const std::string& text) {
    return static_cast<int>(std::clamp<long long>(std::strtoll(text.c_str(), nullptr, 10), INT_MIN, INT_MAX));
}

// Black where there is no picture; a plain quad counts its alpha inverted.
UIColour SlideColour(const AutoRef<UITextureProxy>& picture, std::uint8_t alpha) {
    return picture ? UIColour{255, 255, 255, alpha} : UIColour{0, 0, 0, static_cast<std::uint8_t>(255 - alpha)};
}

}  // namespace

void SlideShowProcessor::SlideShowSlide::SetNextSlide(AutoRef<SlideShowSlide> slide) {
    SlideShowSlide* last = this;
    while (last->next) last = last->next.Get();
    last->next = std::move(slide);
}

SlideShowProcessor::SlideShowProcessor() : caption_(MakeLabel({}, 8)) {
    caption_->FontFlags(FontWordWrap);
    caption_->TextHorizontalAligment(TextCenter);
    caption_->Align(HAlignmentCenter, VAlignmentBottom);
    caption_->SetSafeArea(true);
    AddChild(caption_);
}

SlideShowProcessor::~SlideShowProcessor() {
    if (music_) music_->Stop();
}

void SlideShowProcessor::AddSlidesFromFileScript(const std::string& path) {
    const size_t folderEnd = path.rfind('\\');
    scriptName_ = folderEnd == std::string::npos ? path : path.substr(folderEnd + 1);

    // Declared before the document because locals are destroyed in reverse order, so it is still
    // in place when the document frees its nodes.
    const BlockAllocatorSetter arena;
    TiXmlDocument document;
    const TiXmlElement* script = LoadXmlResource(document, path) ? document.FirstChildElement("Script") : nullptr;
    if (!script) return;
    for (const TiXmlElement* child = script->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string_view name = child->Value();
        if (name == "Sound") ReadSound(*child);
        if (name == "Slides") ReadSlides(*child);
    }
}

void SlideShowProcessor::ReadSound(const TiXmlElement& sound) {
    if (const auto name = ChildText(sound, "Name")) {
        // An unknown name means no music, while a missing one leaves the track as it was.
        musicTrack_ = Sound::StringToMusicTypeConversion().ValueOf(*name).value_or(Sound::MFX_NONE);
    }
    // Without a delay the value stays at -1, so the music is due on the first update.
    if (const auto delay = ChildText(sound, "StartDelay")) musicDelayMs_ = LeadingNumber(*delay);
}

void SlideShowProcessor::ReadSlides(const TiXmlElement& slides) {
    for (const auto* slide = slides.FirstChildElement("Slide"); slide; slide = slide->NextSiblingElement("Slide")) {
        const auto text = [slide](const char* name) { return ChildText(*slide, name).value_or(""); };
        AddSlide(text("Path"), text("UvId"), text("Text"), LeadingNumber(text("Duration")));
    }
}

void SlideShowProcessor::AddSlide(const std::string& path, const std::string& uvId, const std::string& text,
                                  int duration) {
    auto slide = MakeRef<SlideShowSlide>();
    slide->path = path;
    slide->uvId = uvId;
    slide->text = text;
    slide->duration = duration;
    AddSlide(std::move(slide));
}

void SlideShowProcessor::AddSlide(AutoRef<SlideShowSlide> slide) {
    if (firstSlide_) {
        firstSlide_->SetNextSlide(std::move(slide));
    } else {
        firstSlide_ = std::move(slide);
    }
}

void SlideShowProcessor::Run() {
    Tracking::Track(EventName().c_str(), true);
    if (!firstSlide_) return;
    caption_->SetSizeByWidth(GetSize().x);
    caption_->SetText(firstSlide_->text);
    if (!firstSlide_->path.empty())
        frontPicture_ = MakeRef<UITextureProxy>(firstSlide_->path.c_str(), ScalingAspectFill);
    upcomingSlide_ = firstSlide_->next;
    if (upcomingSlide_) InitializeTextureBack();
    // Makes the first update count its frame time rather than the wall time since an earlier run.
    lastClockMs_.reset();
    running_ = true;
}

void SlideShowProcessor::Stop() {
    Tracking::EndTimerTrack(EventName().c_str());
    running_ = false;
    Post(ControlElementEventSlideShowStopped);
}

void SlideShowProcessor::Dispose() {
    ControlElement::Dispose();
    frontPicture_.Reset();
    backPicture_.Reset();
}

void SlideShowProcessor::UpdateElement(int ms) {
    ControlElement::UpdateElement(ms);
    if (!running_) return;
    // A single slide has no successor to say how long it stays.
    if (!upcomingSlide_) return Stop();
    AdvanceClocks(ms);
    StartMusicWhenDue();

    // The duration of the upcoming slide times the one in front. With 4000, the fade begins at
    // 4000 ms; at 5500 fadingMs is 1500, so the caption changes and the alpha is 1500 * 250 / 3000
    // = 125; at 7000 the pictures swap.
    const std::int64_t fadingMs = slideMs_ - upcomingSlide_->duration;
    if (fadingMs >= kCrossFadeMs) {
        // The surplus is carried over so that the show does not lag behind the clock: 7040 ms
        // leaves 40 for the next slide. Only one slide advances per update, so a long stall is
        // caught up over several.
        slideMs_ = fadingMs - kCrossFadeMs;
        SetTransparence(kOpaqueAlpha);
        NextSlide();
    } else if (fadingMs >= 0) {
        if (fadingMs >= kCrossFadeMs / 2) NextTextSlide();
        SetTransparence(static_cast<std::uint8_t>((kCrossFadeMs - fadingMs) * kAlphaAtStartOfFade / kCrossFadeMs));
    }
}

void SlideShowProcessor::AdvanceClocks(int frameMs) {
    const std::int64_t now = Engine::WallMilliseconds();
    // The first update has no earlier reading and falls back on the frame time. A wall clock set
    // backwards counts as no time passed.
    const std::int64_t elapsed = lastClockMs_ ? std::max<std::int64_t>(0, now - *lastClockMs_) : frameMs;
    lastClockMs_ = now;
    slideMs_ += elapsed;
    showMs_ += elapsed;
}

void SlideShowProcessor::StartMusicWhenDue() {
    if (musicTrack_ == Sound::MFX_NONE || musicStarted_ || showMs_ < musicDelayMs_) return;
    musicStarted_ = true;
    if (auto* sound = Sound::SoundEngine::Instance()) music_ = sound->PlayMusic(musicTrack_, Sound::kPlayMusicOnce);
}

void SlideShowProcessor::NextTextSlide() { caption_->SetText(backPicture_ ? upcomingSlide_->text : std::string()); }

void SlideShowProcessor::NextSlide() {
    // A slide without a path ends the show, since by now the front has faded to black; slides
    // after it are not reached.
    if (!backPicture_) return Stop();
    caption_->SetText(upcomingSlide_->text);
    frontPicture_ = backPicture_;
    // The last slide gets no time of its own: the show stops as soon as it has faded in.
    if (!upcomingSlide_->next) return Stop();
    upcomingSlide_ = upcomingSlide_->next;
    InitializeTextureBack();
}

void SlideShowProcessor::InitializeTextureBack() {
    const SlideShowSlide& slide = *upcomingSlide_;
    backPicture_ = slide.path.empty()
                       ? nullptr
                       : MakeRef<UITextureProxy>(slide.path.c_str(), slide.uvId.c_str(), ScalingAspectFill);
}

void SlideShowProcessor::RenderElement(UIGraphics& graphics) {
    if (!running_) return;
    const UIRect bounds = ScaledBounds(graphics);
    // Back first, so that the fading front blends over it.
    DrawPicture(graphics, backPicture_.Get(), bounds, SlideColour(backPicture_, kOpaqueAlpha), AnimationScale());
    DrawPicture(graphics, frontPicture_.Get(), bounds, SlideColour(frontPicture_, GetTransparence()), AnimationScale());
}

}  // namespace UserInterface
