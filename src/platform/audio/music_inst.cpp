/*
 * Plays one music track at a time through the engine. Play with a file name just records the
 * request; Update, called again and again, takes it from Requested to Starting and then starts the
 * sound, so it begins on the second call at the earliest. Pauses and stops go through the timer
 * helper, which waits for a track that is still initialising. audioId_ is shared by both classes
 * and is kNoAudioId while there is no track.
 */
#include "platform/audio/music_inst.h"

#include <utility>

#include "engine/director.h"
#include "engine/services.h"
#include "platform/audio/sound_manager.h"
#include "platform/files.h"

// The engine ignores a pause or a stop while it is still starting a track, so this repeats them until they take.
class CIwMusicTimerWorkaround {
public:
    explicit CIwMusicTimerWorkaround(CIwMusicInst& music) : music_(music) {}
    ~CIwMusicTimerWorkaround() { dispose(); }

    void pause() {
        if (CanActNow(&CIwMusicTimerWorkaround::pause)) Engine::Audio::Pause(music_.audioId_);
    }

    void stop() {
        // The id is cleared as it is handed over, so IsPlaying is false at once and a second stop
        // does nothing.
        if (CanActNow(&CIwMusicTimerWorkaround::stop)) Engine::Audio::Stop(std::exchange(music_.audioId_, kNoAudioId));
    }

    // Gives up the operation that is waiting.
    void dispose() {
        // The director may already be gone when this runs from the destructor.
        if (auto* director = Engine::Director::Instance()) director->GetScheduler().Cancel(retry_);
        retry_ = 0;
    }

private:
    static constexpr float kRetrySeconds = 0.05f;

    // If it is too early, tries the operation again later.
    bool CanActNow(void (CIwMusicTimerWorkaround::*operation)()) {
        // At most one operation waits, and the latest wins: a stop replaces a waiting pause. Each
        // retry comes through here as well and cancels its own timer before setting another. If a
        // track takes 120 ms to start, the tries at 50 and 100 ms fail and the one at 150 ms
        // takes.
        dispose();
        if (music_.audioId_ == kNoAudioId) return false;
        if (Engine::Audio::State(music_.audioId_) != Engine::AudioState::Initialising) return true;
        retry_ = Engine::Director::Instance()->GetScheduler().Repeat(kRetrySeconds,
                                                                     [this, operation] { (this->*operation)(); });
        return false;
    }

    CIwMusicInst& music_;
    Engine::Scheduler::TimerId retry_ = 0;
};

CIwMusicInst::CIwMusicInst() : timer_(std::make_unique<CIwMusicTimerWorkaround>(*this)) {}

// Defined here, where the helper is a complete type, as unique_ptr needs that to delete it.
CIwMusicInst::~CIwMusicInst() = default;

void CIwMusicInst::Play(const char* file, int repeat, const CIwSoundParams* params) {
    timer_->stop();
    const CIwSoundManager* manager = IwGetSoundManager();
    paramVolume_ = params ? params->volume : 1;
    // The volumes multiply: a master of 0.5 and an own volume of 0.8 give 0.4. The product is
    // fixed here, and the later start uses it.
    playVolume_ = (manager ? manager->GetMasterMusicVol() : 1) * ownVolume_ * paramVolume_;
    fileName_ = PlatformPathFormatOrigin(file);
    loop_ = repeat == 0;
    musicState_ = State::Requested;
    playId_ = m_idGenerator++;
}

void CIwMusicInst::Play() {
    timer_->stop();
    musicState_ = State::Requested;
    timer_->dispose();
    if (!fileName_.empty()) audioId_ = Engine::Audio::Play(fileName_, loop_, playVolume_);
}

void CIwMusicInst::Stop() {
    // Idle keeps Update from starting the track again.
    musicState_ = State::Idle;
    timer_->stop();
}

void CIwMusicInst::Pause() {
    musicState_ = State::Idle;
    timer_->pause();
}

void CIwMusicInst::Resume() {
    // A pause still waiting would otherwise silence the track after it has been resumed.
    timer_->dispose();
    if (IsPlaying() || !loop_) return;
    if (audioId_ == kNoAudioId) {
        Play();
    } else {
        musicState_ = State::Requested;
        Engine::Audio::Resume(audioId_);
    }
}

bool CIwMusicInst::IsPlaying() const { return audioId_ != kNoAudioId && IsAudioRunning(audioId_); }

void CIwMusicInst::SetVol(float volume) {
    if (std::exchange(ownVolume_, volume) != volume) changed_ = true;
}

void CIwMusicInst::Update() {
    const CIwSoundManager* manager = IwGetSoundManager();
    if (!manager) return;
    if (!manager->IsMusicEnabled()) {
        if (!IsPlaying()) return;
        timer_->pause();
        // Keeps the request alive while music is switched off. Once it is on again, Update goes
        // through Starting and plays the track from its beginning.
        musicState_ = State::Requested;
    } else if (IsPlaying()) {
        return;
    } else if (musicState_ == State::Requested) {
        musicState_ = State::Starting;
    } else if (musicState_ == State::Starting) {
        Play();
        // A looping track stays requested, so that it comes back should the engine drop it.
        if (!loop_) musicState_ = State::Idle;
    }
}
