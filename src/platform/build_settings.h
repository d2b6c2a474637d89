// The names, addresses, ids and keys of one release of the game. An empty address opens nothing and asks nothing of the
// network, and all of them are empty until a release fills them in here.
#pragma once

#include <string>

// A page of a store: for the store's own app, and for the browser.
struct StoreLink {
    std::string app;
    std::string web;
};

struct BuildSettings {
    std::string appName = "Quorvath";
    std::string packageName = "org.quorvath.game";

    // A package name is appended to each of these.
    StoreLink googlePlayPrefix;
    StoreLink amazonPrefix;
    StoreLink samsungPrefix;
    // The publisher's name is appended; it ends in "search?q=pub:".
    std::string googlePlaySearchPage;
    std::string publisherName;
    StoreLink samsungSellerPage;

    // The game's other editions, indexed by VersionKind.
    struct Edition {
        std::string packageName;
        std::string appStoreId;
        std::string appStorePage;
    };
    Edition editions[2];

    std::string appStorePage;
    std::string appStoreArtistPage;

    std::string facebookPageId;
    std::string facebookPage;
    // "share?text=..." is appended.
    std::string twitterSharePrefix;

    std::string termsPage;
    std::string privacyPage;
    std::string supportMailAddress;

    // Where the partner apps' list and pictures lie. The pictures are PNGs: nothing else is decoded.
    std::string promotionBaseAddress;
    std::string flurryApiKey;
};

// Not const, so that tests can try other settings; ResetPlatformState restores the ones above.
inline BuildSettings& GetBuildSettings() {
    static BuildSettings settings;
    return settings;
}
