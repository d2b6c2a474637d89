// A sequence of full-screen pictures with captions, cross-fades and music. It runs on the wall clock, so that it keeps
// in step with the music however slow the frames are. A script looks like this:
//
//     <Script>
//         <Sound><Name>MFX_MUSIC_1</Name><StartDelay>500</StartDelay></Sound>
//         <Slides>
//             <Slide><Path>a.png</Path><UvId>Gate</UvId><Text>A caption</Text><Duration>4000</Duration></Slide>
//         </Slides>
//     </Script>
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sound/sound_catalogue.h"
#include "sound/sound_inst_safe.h"
#include "ui/widgets/label.h"

class TiXmlElement;

namespace UserInterface {

class SlideShowProcessor : public ControlElement {
public:
    struct SlideShowSlide : IUnknownObject {
        // Appends to the end of the chain that starts here.
        void SetNextSlide(AutoRef<SlideShowSlide> slide);

        AutoRef<SlideShowSlide> next;
        std::string path;
        std::string uvId;
        int duration = 0;  // how long the slide BEFORE this one stays, in ms
        std::string text;
    };

    SlideShowProcessor();
    ~SlideShowProcessor() override;

    void AddSlidesFromFileScript(const std::string& path);
    void AddSlide(const std::string& path, const std::string& uvId, const std::string& text, int duration);
    void AddSlide(AutoRef<SlideShowSlide> slide);

    // A show without slides never starts, and so never stops.
    void Run();
    // Posts ControlElementEventSlideShowStopped. The music plays on until the control is destroyed.
    void Stop();

    void Dispose() override;

protected:
    void UpdateElement(int ms) override;
    void RenderElement(UIGraphics& graphics) override;

private:
    void ReadSound(const TiXmlElement& sound);
    void ReadSlides(const TiXmlElement& slides);
    std::string EventName() const { return "Cartoon_Event:" + scriptName_; }

    void AdvanceClocks(int frameMs);
    void StartMusicWhenDue();
    void NextTextSlide();
    void NextSlide();
    void InitializeTextureBack();

    AutoRef<Sound::MusicInstSafe> music_;
    AutoRef<SlideShowSlide> firstSlide_;
    AutoRef<SlideShowSlide> upcomingSlide_;
    Sound::MusicTypes musicTrack_ = Sound::MFX_NONE;
    bool running_ = false;
    bool musicStarted_ = false;
    int musicDelayMs_ = -1;
    std::int64_t slideMs_ = 0;
    std::int64_t showMs_ = 0;
    // The front picture fades out over the back one.
    AutoRef<UITextureProxy> frontPicture_;
    AutoRef<UITextureProxy> backPicture_;
    AutoRef<Label> caption_;
    std::optional<std::int64_t> lastClockMs_;
    std::string scriptName_;
};

}  // namespace UserInterface
