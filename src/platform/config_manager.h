// The player's options, the state of the rating prompt and the scaling factors. Every change of a stored value is
// written to "ConfigLite.xml" at once, so nothing is lost when the process is killed.
#pragma once

#include <cstdint>
#include <string>

#include "core/singleton.h"

class TiXmlElement;

enum GameSpeedModeEnum { GameSpeedNormal, GameSpeedQuick };

class ConfigManager : public IUnknownObject, public SingletonBase<ConfigManager> {
public:
    enum RateType : int { RateCounting, RateDue, RateRated, RateDeclined, RateEnjoying, RateReminder };

    static constexpr int kNoAge = -1;

    // Reads the settings and counts a run.
    ConfigManager();

    // A setter does nothing when the value is unchanged. Sound and music also post their game event.
    bool IsSound() const { return isSound_; }
    void IsSound(bool on);
    bool IsMusic() const { return isMusic_; }
    void IsMusic(bool on);
    bool IsHintsEnabled() const { return isHintsEnabled_; }
    void IsHintsEnabled(bool on);
    bool IsBloodEnabled() const { return isBloodAvailable_ && isBloodEnabled_; }
    void IsBloodEnabled(bool on);
    bool IsMotionBlurEnabled() const { return isMotionBlurAvailable_ && isMotionBlurEnabled_; }
    void IsMotionBlurEnabled(bool on);

    RateType Rate() const { return rate_; }
    void Rate(RateType rate);
    int NumberOfRuns() const { return numberOfRuns_; }
    void NumberOfRuns(int runs);
    // Counts a run; the thirtieth makes the rating prompt due.
    void CalculateRate();

    int Age() const { return userAge_; }
    void Age(int age);

    std::int64_t GetCookies() const { return cookies_; }
    std::int64_t GetPrevCookies() const { return prevCookies_; }
    void SetCookies(std::int64_t cookies);
    std::int64_t GetFirstCookies() const { return firstCookies_; }
    void SetFirstCookies(std::int64_t cookies);
    const std::string& VisitorID() const { return visitorID_; }
    void VisitorID(const std::string& id);

    // These last for the run only.
    bool IsBloodAvailable() const { return isBloodAvailable_; }
    void IsBloodAvailable(bool available) { isBloodAvailable_ = available; }
    bool IsMotionBlurAvailable() const { return isMotionBlurAvailable_; }
    void IsMotionBlurAvailable(bool available) { isMotionBlurAvailable_ = available; }
    GameSpeedModeEnum GameSpeedMode() const { return gameSpeedMode_; }
    void GameSpeedMode(GameSpeedModeEnum mode) { gameSpeedMode_ = mode; }
    bool IsGameSpeedModeNormal() const { return gameSpeedMode_ == GameSpeedNormal; }
    bool IsGameSpeedModeQuick() const { return gameSpeedMode_ == GameSpeedQuick; }
    bool IsAdEnabled() const { return adsEnabled; }

    // Scales the number of monsters, and the score, by what the device can carry.
    static float GetBalanceCoef();
    static std::string GetAppVersion();
    static std::string GetAppCaption();

    void LoadConfig();
    void SaveConfig() const;
    void LoadGraphicsConfig();
    // The settings are no part of a saved game.
    void SaveState(TiXmlElement*) const {}
    void RestoreState(TiXmlElement*) {}

    // While a level loads, objects make no sound, the statistics count nothing and the world ignores gold changes.
    bool levelLoading = false;
    // The pause-units button: bodies and effects stand still and no wave starts.
    bool unitModePaused = false;

    // The promotion data may change these for the run. An empty text means the build's own setting.
    bool adsEnabled;  // Starts false where the host has no adverts.
    bool moreAppsEnabled = false;
    std::string moreGamesPublisher;
    std::string privacyPolicyAddress;
    std::string termsAddress;

    // From "GraphicsConfiguration.xml"; always positive.
    float gameScaling = 1;
    float gameScalingHD = 1;
    float uiScaling = 1;
    float uiScalingHD = 1;
    float uiScalingPadHD = 1;

private:
    static constexpr std::int64_t kNoCookie = -1;

    struct Switch;
    static const Switch kSound, kMusic, kBlood, kMotionBlur, kHints;
    static const Switch* const kSwitches[5];

    void SetSwitch(const Switch& option, bool on);
    void ReadConfigElement(const TiXmlElement& config, bool sameVersion);
    template <class T>
    void StoreAndSave(T& field, const T& value);

    bool isSound_ = true;
    bool isMusic_ = false;
    bool isBloodEnabled_ = true;
    bool isMotionBlurEnabled_ = true;
    bool isHintsEnabled_ = true;
    bool isMotionBlurAvailable_ = false;
    bool isBloodAvailable_ = false;
    int userAge_ = kNoAge;
    GameSpeedModeEnum gameSpeedMode_ = GameSpeedNormal;
    RateType rate_ = RateCounting;
    int numberOfRuns_ = 0;
    std::int64_t cookies_ = kNoCookie;
    std::int64_t prevCookies_ = kNoCookie;
    std::int64_t firstCookies_ = kNoCookie;
    std::string visitorID_;
};
