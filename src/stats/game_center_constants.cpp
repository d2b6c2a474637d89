/*
 * Picks the id file for the build's store and copies its key and value pairs into two lookup
 * tables.
 */
#include "stats/game_center_constants.h"

#include <tinyxml.h>

#include "core/block_allocator.h"
#include "platform/crypto_service.h"
#include "platform/device.h"

namespace Statistics {

namespace {

const char* IdFileOfThisBuild() {
    // Any platform other than Android gets the iOS ids.
    if (!DeviceManager::IsAndroid()) return "GameCenter\\GameCenterLite_iOS.xml";
    if (DeviceManager::GetCurrentMarketResourceKind() == StoreBuildKind::Amazon) {
        return "GameCenter\\GameCenterLite_Amazon.xml";
    }
    return "GameCenter\\GameCenterLite_Android.xml";
}

void ReadTable(const TiXmlElement& container, std::map<std::string, std::string>& table) {
    for (auto* entry = container.FirstChildElement(); entry; entry = entry->NextSiblingElement()) {
        const char* key = entry->Attribute("key");
        const char* value = entry->Attribute("value");
        // Incomplete entries are skipped; of two with the same key, the later wins.
        if (key && *key && value && *value) table[key] = value;
    }
}

}  // namespace

GameCenterConstants::GameCenterConstants() {
    const BlockAllocatorSetter arena;
    TiXmlDocument doc;
    if (!LoadXmlResource(doc, IdFileOfThisBuild())) return;
    const TiXmlElement* root = doc.FirstChildElement("GameCenter");
    const TiXmlElement* achievements = root ? root->FirstChildElement("Achievements") : nullptr;
    // Without an Achievements element the leaderboards are not read either, so an id file needs
    // that element even if it is empty.
    if (!achievements) return;
    ReadTable(*achievements, achievements_);
    if (const auto* leaderboards = root->FirstChildElement("Leaderboards")) ReadTable(*leaderboards, leaderboards_);
}

}  // namespace Statistics
