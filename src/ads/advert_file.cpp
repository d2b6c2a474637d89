// The promotion's two file formats: the downloaded list and its cache.
#include <optional>
#include <string_view>

#include "ads/ad_engine.h"
#include "ads/advert.h"
#include "core/json.h"
#include "core/text_conversion.h"
#include "platform/config_manager.h"
#include "platform/crypto_service.h"
#include "platform/device.h"
#include "platform/xml_building.h"

namespace {

constexpr char kCacheFileName[] = "ConfigAdvert.xml";

// An entry needs both `appUrl` and `repeats`. An "image" object then decides alone: if it lacks
// `dataRef` or `cacheId` the entry is dropped, even when it also has an `imageUrl`.
std::optional<Advert::AppData> ParseEntry(const json_value& entry) {
    if (entry.type != JSON_OBJECT) return std::nullopt;
    const char* appUrl = entry.FindString("appUrl");
    const json_value* repeats = entry.find("repeats", JSON_INT);
    if (!appUrl || !repeats) return std::nullopt;

    if (const json_value* image = entry.find("image", JSON_OBJECT)) {
        const char* name = image->FindString("dataRef");
        const char* cacheId = image->FindString("cacheId");
        if (!name || !cacheId) return std::nullopt;
        return Advert::AppData{appUrl, name, cacheId, repeats->int_value, true};
    }
    const char* address = entry.FindString("imageUrl");
    // Only web addresses are fetched: an entry whose picture could never arrive is left out, so that the choice
    // falls on a partner that can be shown.
    if (!address || !IsWebAddress(address)) return std::nullopt;
    return Advert::AppData{appUrl, address, "", repeats->int_value, false};
}

// Without a version text the settings apply to every version; a value that is not a string matches
// none. Pieces are compared whole and spaces are not trimmed. For version 1.3 and the text
// "1.2;1.3", the first pass compares "1.2" and cuts four characters, and the second finds no
// semicolon, takes all of "1.3" and matches.
bool AppliesToThisVersion(const json_value* versions) {
    if (!versions) return true;
    if (versions->type != JSON_STRING) return false;
    const std::string appVersion = GetAppVersion();
    std::string_view rest(versions->string_value);
    while (true) {
        const size_t end = rest.find(';');
        const std::string_view version = rest.substr(0, end);
        if (version == "all" || version == appVersion) return true;
        if (end == std::string_view::npos) return false;
        rest.remove_prefix(end + 1);
    }
}

// The terms and privacy buttons open these addresses. They come from a download, so only web addresses are kept: the
// buttons open a page in the browser and nothing else. An empty text goes back to the build's own address.
void StoreWebAddress(const char* address, std::string& setting) {
    // A missing text, or one that is neither empty nor a web address, leaves the setting as it
    // was.
    if (address && (*address == '\0' || IsWebAddress(address))) setting = address;
}

}  // namespace

// `failed` covers only text that can't be parsed. JSON of another shape gives an empty list with
// `failed` false, which OnListLoaded treats as no news and keeps the apps it has. The entries copy
// their texts, so they outlive the document.
std::vector<Advert::AppData> Advert::ParseFile(const char* data, unsigned size, bool* failed) {
    JsonDocument document;
    *failed = !document.parseFromData(data, size);
    if (*failed || document.root()->type != JSON_OBJECT) return {};
    // Comes before the search for the list, so the remote settings take effect even when the
    // download names no apps.
    parseAdmobParams(document.root()->find("ads"));

    const json_value* dataList = document.root()->find("data_list", JSON_OBJECT);
    const json_value* list = dataList ? dataList->find("list", JSON_ARRAY) : nullptr;
    if (!list) return {};
    std::vector<AppData> apps;
    for (const json_value& entry : *list) {
        if (auto app = ParseEntry(entry)) apps.push_back(std::move(*app));
    }
    return apps;
}

// The publisher and the two addresses are taken whatever the version; the switches below the
// version check are not.
void Advert::parseAdmobParams(const json_value* ads) {
    ConfigManager* config = ConfigManager::Instance();
    if (!config || !ads || ads->type != JSON_OBJECT) return;
    if (const char* company = ads->FindString("company")) config->moreGamesPublisher = company;
    StoreWebAddress(ads->FindString("privacyUrl"), config->privacyPolicyAddress);
    StoreWebAddress(ads->FindString("termsUrl"), config->termsAddress);

    if (!AppliesToThisVersion(ads->find("version"))) return;
    // Works in one direction: 0 turns adverts off, while 1 or a missing value changes nothing and
    // so can't turn them on again. The banner may already be up, hence the HideAd.
    if (const json_value* enable = ads->find("enable", JSON_INT); enable && enable->int_value == 0) {
        config->adsEnabled = false;
        AD::AdEngine::HideAd();
    }
    if (const json_value* moreApps = ads->find("moreApps", JSON_INT); moreApps && moreApps->int_value != 0) {
        config->moreAppsEnabled = true;
    }
}

// A missing attribute leaves the field's default. An entry without `repeats` therefore stays at 0,
// and GetValidApps passes it over.
void Advert::ParseAppData(const TiXmlElement* element, AppData& app) {
    if (const char* text = element->Attribute("appUrl")) app.appUrl = text;
    if (const char* text = element->Attribute("imageUrl")) app.imageUrl = text;
    if (const char* text = element->Attribute("cacheId")) app.cacheId = text;
    if (const char* text = element->Attribute("repeats")) app.repeats = ConvertStringToInt(text);
    if (const char* text = element->Attribute("isDataImageRef")) app.isDataImageRef = ConvertStringToInt(text) != 0;
}

// The attribute names must match those in ParseAppData, and the flag is written as 1 or 0 because
// it is read back as a number.
void Advert::SaveAppData(TiXmlElement* element, const AppData& app) {
    element->SetAttribute("appUrl", app.appUrl.c_str());
    element->SetAttribute("imageUrl", app.imageUrl.c_str());
    element->SetAttribute("cacheId", app.cacheId.c_str());
    element->SetAttribute("repeats", app.repeats);
    element->SetAttribute("isDataImageRef", app.isDataImageRef ? 1 : 0);
}

// A cache that can't be opened or has no "Root" leaves `apps_` untouched. Once the root is found
// the old list is dropped, so a cache without "Apps" gives an empty one.
void Advert::LoadConfig() {
    chosen_ = {};
    TiXmlDocument document;
    if (!CryptoService::OpenDoc(document, kCacheFileName, true)) return;
    const TiXmlElement* root = document.FirstChildElement("Root");
    if (!root) return;

    apps_.clear();
    const TiXmlElement* apps = root->FirstChildElement("Apps");
    if (!apps) return;
    for (const TiXmlElement* app = apps->FirstChildElement("App"); app; app = app->NextSiblingElement("App")) {
        // The reference from emplace_back is good only until the vector grows again, so the entry
        // is filled at once and the reference is not kept.
        ParseAppData(app, apps_.emplace_back());
    }
}

// Writes the Root, Apps, App nesting that LoadConfig walks, in list order. Apps whose `repeats` is
// 0 are written too.
void Advert::SaveConfig() const {
    TiXmlDocument document;
    TiXmlElement& root = StartXmlDocument(document, "Root");
    root.SetAttribute("AppVersion", ConfigManager::GetAppVersion().c_str());
    TiXmlElement& apps = AppendXmlElement(root, "Apps");
    for (const AppData& app : apps_) SaveAppData(&AppendXmlElement(apps, "App"), app);
    CryptoService::SaveDoc(document, kCacheFileName);
}
