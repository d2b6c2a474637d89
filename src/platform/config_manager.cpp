/*
 * Holds the options in memory and mirrors them to an XML file. Construction loads the file, counts
 * the run towards the rating prompt and then reads the scalings from a separate resource. The
 * on/off options are described by a table of Switch entries, which the setters, the reader and the
 * writer share, so that they agree on fields and attribute names. Setters change the field first
 * and then rewrite the whole file through SaveConfig. The stored app version decides at loading
 * whether the rating state is carried over.
 */
#include "platform/config_manager.h"

#include <cmath>
#include <optional>

#include "core/log.h"
#include "core/text_conversion.h"
#include "model/game_event.h"
#include "platform/crypto_service.h"
#include "platform/device.h"
#include "platform/display_manager.h"
#include "platform/java/utility.h"
#include "platform/tracking.h"
#include "platform/xml_building.h"

// One of the five on/off options.
struct ConfigManager::Switch {
    // A pointer to member, so that one routine can read, write or change whichever option it is
    // given.
    bool ConfigManager::*field;
    const char* attribute;
    const char* onEvent;
    const char* offEvent;
    // Empty for blood, motion blur and hints, for which SetSwitch posts no game event.
    std::optional<GameEvent> gameEvent{};
};

const ConfigManager::Switch ConfigManager::kSound{&ConfigManager::isSound_, "IsSound", "Sound_On_Event",
                                                  "Sound_Off_Event", GameEventSoundOnOff};
const ConfigManager::Switch ConfigManager::kMusic{&ConfigManager::isMusic_, "IsMusic", "Music_On_Event",
                                                  "Music_Off_Event", GameEventMusicOnOff};
const ConfigManager::Switch ConfigManager::kBlood{&ConfigManager::isBloodEnabled_, "IsBloodEnabled", "Blood_On_Event",
                                                  "Blood_Off_Event"};
const ConfigManager::Switch ConfigManager::kMotionBlur{&ConfigManager::isMotionBlurEnabled_, "IsMotionBlurEnabled",
                                                       "MotionBlur_On_Event", "MotionBlur_Off_Event"};
const ConfigManager::Switch ConfigManager::kHints{&ConfigManager::isHintsEnabled_, "IsHintsEnabled", "Hints_On_Event",
                                                  "Hints_Off_Event"};
// Loading and saving walk this table, so an option left out of it would not be stored.
const ConfigManager::Switch* const ConfigManager::kSwitches[] = {&kSound, &kMusic, &kBlood, &kMotionBlur, &kHints};

namespace {

constexpr const char* kConfigFile = "ConfigLite.xml";
constexpr const char* kGraphicsFile = "GraphicsConfiguration.xml";
constexpr int kRunsUntilRatePrompt = 30;

// Both leave the value alone when the attribute is absent.
void ReadAttribute(const TiXmlElement& element, const char* name, int& value) {
    if (const char* text = element.Attribute(name)) value = ConvertStringToInt(text);
}

void ReadAttribute(const TiXmlElement& element, const char* name, std::int64_t& value) {
    if (const char* text = element.Attribute(name)) value = ConvertStringToInt64(text);
}

// Sizes are divided by the scalings, so anything but a positive number counts as 1.
float ReadScaling(const TiXmlHandle& section, const char* name) {
    const TiXmlElement* element = section.FirstChildElement(name).ToElement();
    // A missing element is normal and falls back to 1 without a log entry.
    if (!element || !element->GetText()) return 1;
    const float scaling = ConvertStringToFloat(element->GetText());
    // Zero, negative numbers, infinity and NaN all fail this test: "0" or "-2" is logged and
    // becomes 1, while "0.5" is kept.
    if (std::isfinite(scaling) && scaling > 0) return scaling;
    Log("%s: %s is no positive number", kGraphicsFile, name);
    return 1;
}

}  // namespace

ConfigManager::ConfigManager() : adsEnabled(HostShowsAdverts()) {
    if (DeviceManager::GetCurrentMarketResourceKind() == StoreBuildKind::Samsung) isMotionBlurAvailable_ = false;
    // Must come before CalculateRate, which adds this run to the stored count; loading afterwards
    // would overwrite the result.
    LoadConfig();
    CalculateRate();
    LoadGraphicsConfig();
}

void ConfigManager::IsSound(bool on) { SetSwitch(kSound, on); }
void ConfigManager::IsMusic(bool on) { SetSwitch(kMusic, on); }
void ConfigManager::IsBloodEnabled(bool on) { SetSwitch(kBlood, on); }
void ConfigManager::IsMotionBlurEnabled(bool on) { SetSwitch(kMotionBlur, on); }
void ConfigManager::IsHintsEnabled(bool on) { SetSwitch(kHints, on); }

void ConfigManager::SetSwitch(const Switch& option, bool on) {
    if (this->*option.field == on) return;
    this->*option.field = on;
    // The field is already set, so a handler that asks for the option sees the new value.
    if (option.gameEvent) PostGameEvent(*option.gameEvent);
    Tracking::Track(on ? option.onEvent : option.offEvent, true);
    // Ends the timer of the opposite state: switching sound on tracks "Sound_On_Event" and ends
    // "Sound_Off_Event".
    Tracking::EndTimerTrack(on ? option.offEvent : option.onEvent);
    SaveConfig();
}

template <class T>
void ConfigManager::StoreAndSave(T& field, const T& value) {
    // Skips the rewrite of the file when nothing has changed.
    if (field == value) return;
    field = value;
    SaveConfig();
}

void ConfigManager::Rate(RateType rate) { StoreAndSave(rate_, rate); }
void ConfigManager::NumberOfRuns(int runs) { StoreAndSave(numberOfRuns_, runs); }
void ConfigManager::SetFirstCookies(std::int64_t cookies) { StoreAndSave(firstCookies_, cookies); }
void ConfigManager::VisitorID(const std::string& id) { StoreAndSave(visitorID_, id); }

void ConfigManager::SetCookies(std::int64_t cookies) {
    // Without this return, setting the same value twice would overwrite the previous one with the
    // current one.
    if (cookies == cookies_) return;
    // The first value counts as its own predecessor: from -1, setting 500 gives previous 500 and
    // current 500; setting 700 then gives previous 500 and current 700. It is assigned before
    // StoreAndSave so that both reach the file in one save.
    prevCookies_ = cookies_ == kNoCookie ? cookies : cookies_;
    StoreAndSave(cookies_, cookies);
}

void ConfigManager::Age(int age) {
    // Tracks and saves on each call, even when the age is the same as before.
    Tracking::Track("UserSetAge", {{"Age", std::to_string(age)}}, false);
    userAge_ = age;
    SaveConfig();
}

void ConfigManager::CalculateRate() {
    // Once the prompt is due or has been answered, runs are no longer counted.
    if (rate_ != RateCounting) return;
    // The count holds the earlier runs, hence the minus one: a stored 28 becomes 29, and the next
    // run finds 29, resets the count to 0 and makes the prompt due.
    if (numberOfRuns_ >= kRunsUntilRatePrompt - 1) {
        numberOfRuns_ = 0;
        rate_ = RateDue;
    } else {
        ++numberOfRuns_;
    }
    SaveConfig();
}

float ConfigManager::GetBalanceCoef() {
    switch (GetDevicePerfomance()) {
    case DevicePerformanceLow: return 0.67f;
    case DevicePerformanceMiddle: return 0.70f;
    default: return 0.75f;
    }
}

// The leading colons pick the global function; without them the method would call itself.
std::string ConfigManager::GetAppVersion() { return ::GetAppVersion(); }
std::string ConfigManager::GetAppCaption() { return ::GetAppCaption(); }

void ConfigManager::LoadConfig() {
    // Declared before the document, so that it is destroyed after it.
    const BlockAllocatorSetter arena;
    TiXmlDocument doc;
    // Without a readable file the defaults of the fields stay, and nothing is written here.
    if (!CryptoService::OpenDoc(doc, kConfigFile, true)) return;
    const TiXmlElement* root = doc.FirstChildElement("Root");
    if (!root) return;

    // A new version of the game starts counting towards its rating prompt afresh.
    const char* version = root->Attribute("AppVersion");
    // A missing version counts as a different one.
    const bool sameVersion = version && version == GetAppVersion();
    numberOfRuns_ = 0;
    rate_ = RateCounting;
    if (const TiXmlElement* config = root->FirstChildElement("Config")) ReadConfigElement(*config, sameVersion);
    // Writes the current version into the file, so that the next start of the same build finds a
    // match and keeps its rating state.
    SaveConfig();
}

void ConfigManager::ReadConfigElement(const TiXmlElement& config, bool sameVersion) {
    // Only the rating state depends on the version; the options, the age and the cookies survive
    // an update of the game.
    if (sameVersion) {
        rate_ = static_cast<RateType>(ConvertStringToInt(config.Attribute("Rate")));
        ReadAttribute(config, "NumberOfRuns", numberOfRuns_);
    }
    for (const Switch* option : kSwitches) {
        // An absent attribute leaves the option at its default, so a file written before an option
        // existed still loads.
        if (const char* text = config.Attribute(option->attribute))
            this->*option->field = ConvertStringToInt(text) != 0;
    }
    ReadAttribute(config, "UserAge", userAge_);

    if (const TiXmlElement* cookies = config.FirstChildElement("Cookies")) {
        ReadAttribute(*cookies, "cookies", cookies_);
        ReadAttribute(*cookies, "prevCookies", prevCookies_);
        ReadAttribute(*cookies, "firstCookies", firstCookies_);
        if (const char* id = cookies->Attribute("visitorID")) visitorID_ = id;
    }
}

void ConfigManager::SaveConfig() const {
    const BlockAllocatorSetter arena;
    TiXmlDocument doc;
    TiXmlElement& root = StartXmlDocument(doc, "Root");
    root.SetAttribute("AppVersion", GetAppVersion().c_str());

    TiXmlElement& config = AppendXmlElement(root, "Config");
    config.SetAttribute("Rate", rate_);
    config.SetAttribute("NumberOfRuns", numberOfRuns_);
    config.SetAttribute("UserAge", userAge_);
    for (const Switch* option : kSwitches) config.SetAttribute(option->attribute, this->*option->field ? 1 : 0);

    TiXmlElement& cookies = AppendXmlElement(config, "Cookies");
    // The 64-bit values are stored as text, because the integer attributes of TinyXML hold only an
    // int.
    cookies.SetAttribute("cookies", ConvertInt64ToString(cookies_));
    cookies.SetAttribute("prevCookies", ConvertInt64ToString(prevCookies_));
    cookies.SetAttribute("firstCookies", ConvertInt64ToString(firstCookies_));
    cookies.SetAttribute("visitorID", visitorID_.c_str());

    CryptoService::SaveDoc(doc, kConfigFile);
}

void ConfigManager::LoadGraphicsConfig() {
    TiXmlDocument doc;
    // Without the resource the scalings keep their present values, which are 1 at the start.
    if (!LoadXmlResource(doc, kGraphicsFile)) return;
    const TiXmlHandle configuration = TiXmlHandle(&doc).FirstChildElement("Configuration");
    // A handle to a missing section is null and can still be searched, so ReadScaling then returns
    // 1 for each of its entries.
    const TiXmlHandle game = configuration.FirstChildElement("GameEngineConfiguration");
    const TiXmlHandle ui = configuration.FirstChildElement("UIEngineConfiguration");
    gameScaling = ReadScaling(game, "Scaling");
    gameScalingHD = ReadScaling(game, "ScalingHD");
    uiScaling = ReadScaling(ui, "Scaling");
    uiScalingHD = ReadScaling(ui, "ScalingHD");
    uiScalingPadHD = ReadScaling(ui, "ScalingPadHD");
}
