// The partner apps that the game may promote. Downloads their list, applies the remote settings that come with it,
// picks one app and makes sure that its picture is on disk.
#pragma once

#include <string>
#include <vector>

#include "ads/advert_loader.h"

class TiXmlElement;
struct json_value;

class AdvertDelegate : public virtual IUnknownObject {
public:
    // Empty texts say that there is no app to show.
    virtual void OnImageLoaded(const std::string& pictureName, const std::string& appUrl, int repeats) = 0;
};

class Advert : public AdvertDataLoaderDelegate {
public:
    struct AppData {
        std::string appUrl;    // the app's id in the store
        std::string imageUrl;  // a name on the promotion host if `isDataImageRef`, else a full address
        std::string cacheId;
        int repeats = 0;  // how many more times the app may be shown
        bool isDataImageRef = false;

        // The picture's name in the writable directory, before the scale suffix is added.
        std::string FilePath() const;
        bool operator==(const AppData&) const = default;
    };

    Advert();

    void SetDelegate(WeakRef<AdvertDelegate> delegate) { delegate_ = std::move(delegate); }
    const std::vector<AppData>& Apps() const { return apps_; }

    // Refreshes the list, unless adverts are off or the build names no promotion host.
    void DownloadDataBase();
    // The cached list.
    void LoadConfig();
    void SaveConfig() const;

    void OnDataLoaded(AdvertDataLoader* loader, char* data, unsigned size) override;
    void OnDataLoadedWithError(AdvertDataLoader* loader, long code) override;

    static std::string GetDomain();
    static std::string GetDataUrl(const std::string& market, const std::string& appId);
    static std::string GetImageUrlFrom(const AppData& app);
    static std::vector<AppData> GetValidApps(const std::vector<AppData>& apps);

    // Also applies the file's remote settings. `failed` says that the text is not JSON.
    static std::vector<AppData> ParseFile(const char* data, unsigned size, bool* failed);
    static void parseAdmobParams(const json_value* ads);
    static void ParseAppData(const TiXmlElement* element, AppData& app);
    static void SaveAppData(TiXmlElement* element, const AppData& app);

private:
    void OnListLoaded(const char* data, unsigned size);
    void OnPictureLoaded(const char* data, unsigned size);
    void ClearAppDataCacheForNewData(const std::vector<AppData>& newApps) const;
    void ReportChosenApp() const;
    void ReportNoApp();

    std::vector<AppData> apps_;
    AppData chosen_;
    AutoRef<AdvertDataLoader> loader_;
    WeakRef<AdvertDelegate> delegate_;
    int listFailures_ = 0;
    int pictureFailures_ = 0;
};
