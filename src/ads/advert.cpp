/*
 * Takes the promotion from a downloaded list to a picture on disk. DownloadDataBase asks the
 * loader for the store's list, OnListLoaded parses and caches it and picks one app, and a picture
 * that is not yet on disk is fetched, decoded and saved before the delegate hears of the app.
 * Replies are told apart by the loader's kind, so the kind must stand until the reply has been
 * handled. A failure ends in ReportNoApp once the retries are used up.
 */
#include "ads/advert.h"

#include <algorithm>
#include <iterator>

#include "core/log.h"
#include "core/random.h"
#include "engine/image.h"
#include "platform/build_settings.h"
#include "platform/config_manager.h"
#include "platform/device.h"
#include "platform/display_manager.h"
#include "platform/files.h"

namespace {

constexpr char kAppId[] = "QuorvathFree";
// A promotion is not worth a second request.
constexpr int kRetries = 0;

const char* MarketName() {
    switch (DeviceManager::GetCurrentMarketResourceKind()) {
    case StoreBuildKind::Samsung: return "samsung";
    case StoreBuildKind::Amazon: return "amazon";
    default: return "googleplay";
    }
}

std::string PictureFileName(const Advert::AppData& app) { return GetResourceUIPath(app.FilePath()); }

// `repeats` is left out on purpose: a list that only raises an app's count from 3 to 5 keeps its
// picture. A changed `cacheId` makes the entry a different promotion even under the same picture
// name, so the old file goes and the picture is fetched again.
bool IsSamePromotion(const Advert::AppData& a, const Advert::AppData& b) {
    return a.appUrl == b.appUrl && a.isDataImageRef == b.isDataImageRef && a.imageUrl == b.imageUrl &&
           a.cacheId == b.cacheId;
}

}  // namespace

// Flattens an address into a single file name: "art/new 1.png" becomes "art_new_1.png".
std::string Advert::AppData::FilePath() const {
    std::string name = imageUrl;
    std::ranges::replace_if(
        name, [](char c) { return c == ' ' || c == '/' || c == ':' || c == '\\'; }, '_');
    return name;
}

// The loader holds this object weakly, so owning the loader makes no reference cycle.
Advert::Advert() : loader_(MakeRef<AdvertDataLoader>()) { loader_->SetDelegate(this); }

std::string Advert::GetDomain() { return GetBuildSettings().promotionBaseAddress; }

std::string Advert::GetDataUrl(const std::string& market, const std::string& appId) {
    return GetDomain() + "/apps/" + market + "/" + appId + "/apps.json";
}

std::string Advert::GetImageUrlFrom(const AppData& app) {
    return app.isDataImageRef ? GetDomain() + "/images/" + app.imageUrl : app.imageUrl;
}

std::vector<Advert::AppData> Advert::GetValidApps(const std::vector<AppData>& apps) {
    std::vector<AppData> valid;
    std::ranges::copy_if(apps, std::back_inserter(valid), [](const AppData& app) { return app.repeats > 0; });
    return valid;
}

void Advert::DownloadDataBase() {
    const ConfigManager* config = ConfigManager::Instance();
    if (!config || !config->IsAdEnabled() || GetDomain().empty()) return;
    loader_->DownloadDataBase(GetDataUrl(MarketName(), kAppId));
}

void Advert::OnDataLoaded(AdvertDataLoader* loader, char* data, unsigned size) {
    switch (loader->GetKind()) {
    case AdvertDataLoader::Kind::List: return OnListLoaded(data, size);
    case AdvertDataLoader::Kind::Picture: return OnPictureLoaded(data, size);
    case AdvertDataLoader::Kind::None: return;
    }
}

void Advert::OnListLoaded(const char* data, unsigned size) {
    bool failed = false;
    if (std::vector<AppData> apps = ParseFile(data, size, &failed); !apps.empty()) {
        // Must come before the move, because it compares the old `apps_` with the new list. A
        // reply without usable entries skips both steps and keeps the old list.
        ClearAppDataCacheForNewData(apps);
        apps_ = std::move(apps);
    }
    SaveConfig();
    if (failed) return OnDataLoadedWithError(loader_.Get(), AdvertDataLoader::kBadData);

    const std::vector<AppData> valid = GetValidApps(apps_);
    if (valid.empty()) {
        loader_->Reset();
        return ReportNoApp();
    }
    // The remainder needs a non-empty list, which the return above ensures.
    chosen_ = valid[Math::RandomInt() % valid.size()];
    if (FileExists(WritablePathToResource(PictureFileName(chosen_)))) {
        ReportChosenApp();
    } else {
        loader_->DownloadImage(GetImageUrlFrom(chosen_));
    }
}

void Advert::OnPictureLoaded(const char* data, unsigned size) {
    const auto picture = Engine::Image::Decode({reinterpret_cast<const uint8_t*>(data), size});
    if (picture.Empty()) {
        Log("Promotion: can't read the picture %s, which must be a PNG", GetImageUrlFrom(chosen_).c_str());
        return OnDataLoadedWithError(loader_.Get(), AdvertDataLoader::kBadData);
    }
    if (!picture.SaveAsRgb(WritablePathToResource(PictureFileName(chosen_)))) {
        return OnDataLoadedWithError(loader_.Get(), AdvertDataLoader::kBadData);
    }
    loader_->Reset();
    ReportChosenApp();
}

void Advert::OnDataLoadedWithError(AdvertDataLoader* loader, long /*code*/) {
    // Read before Reset, which sets the kind to None; afterwards neither retry could be chosen.
    const AdvertDataLoader::Kind kind = loader->GetKind();
    loader->Reset();
    // The counter is compared before it grows, so with `kRetries` at 0 the first failure already
    // goes on to ReportNoApp.
    if (kind == AdvertDataLoader::Kind::List && listFailures_++ < kRetries) return DownloadDataBase();
    if (kind == AdvertDataLoader::Kind::Picture && pictureFailures_++ < kRetries && !chosen_.imageUrl.empty()) {
        return loader->DownloadImage(GetImageUrlFrom(chosen_));
    }
    ReportNoApp();
}

void Advert::ClearAppDataCacheForNewData(const std::vector<AppData>& newApps) const {
    for (const AppData& old : apps_) {
        const auto isSame = [&](const AppData& app) { return IsSamePromotion(app, old); };
        if (std::ranges::none_of(newApps, isSame)) RemoveWritableFile(PictureFileName(old));
    }
}

void Advert::ReportChosenApp() const {
    if (const auto delegate = delegate_.Lock()) {
        delegate->OnImageLoaded(chosen_.FilePath(), chosen_.appUrl, chosen_.repeats);
    }
}

// Clearing `chosen_` empties both the picture name and the app's id, which the delegate reads as
// nothing to show.
void Advert::ReportNoApp() {
    chosen_ = {};
    ReportChosenApp();
}
