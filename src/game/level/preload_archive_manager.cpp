/*
 * Turns the names gathered by AddToLoad into a cache of bodies, one for each kind that can be
 * made. Merge sorts the names into bodies to keep and kinds to create, replaces the cache with the
 * kept ones, and then has the factory fill the gaps.
 */
#include "game/level/preload_archive_manager.h"

#include <algorithm>
#include <optional>

#include "core/log.h"
#include "model/body_kind.h"
#include "objects/body.h"
#include "objects/body_factory.h"
#include "platform/image_manager.h"
#include "render/sprite/image_format.h"

namespace Level {

void PreloadArchiveManager::AddToLoad(const char* name) {
    if (std::ranges::find(toLoad_, name) == toLoad_.end()) toLoad_.emplace_back(name);
}

void PreloadArchiveManager::Merge() {
    using ObjectGenerator::EnumCBody;
    std::vector<AutoRef<CBody>> kept;
    std::vector<EnumCBody> missing;
    for (const std::string& name : toLoad_) {
        const std::optional<EnumCBody> kind = ObjectGenerator::StringToEnumCBodyConversion::FromString(name);
        if (!kind || !ObjectGenerator::IsCreatable(*kind) || !ObjectGenerator::HasController(*kind)) {
            Log("No body can be made of the kind \"%s\"", name.c_str());
            continue;
        }
        const auto cached = std::ranges::find_if(
            cache_, [&](const AutoRef<CBody>& body) { return body && body->GetBodyType() == *kind; });
        if (cached != cache_.end()) {
            kept.push_back(*cached);
        } else if (std::ranges::find(missing, *kind) == missing.end()) {
            missing.push_back(*kind);
        }
    }
    // The bodies of kinds that are no longer named go here.
    cache_ = std::move(kept);

    // Without a factory the kept bodies stay and nothing is created. Merge leaves the names in
    // place, so a later call tries the missing kinds again.
    auto* factory = ObjectGenerator::AbstractFactoryCBody::Instance();
    if (!factory) return;
    for (const EnumCBody kind : missing) {
        const AutoRef<ArchiveItem> archive =
            MakeRef<ArchiveItem>(ObjectGenerator::StringToEnumCBodyConversion::ToString(kind).c_str());
        archive->MountArchive();
        {
            // The inner scope ends the image mode switch before the archive is unmounted, so the
            // mode covers just the creation of the body.
            const SafeSwitchToImageModeImp<ImageFormat> loadAtOnce;
            if (AutoRef<CBody> body = factory->Create(kind)) cache_.push_back(std::move(body));
        }
        archive->UnmountArchive();
    }
}

// Forgets the names too, so a following Merge creates nothing; after FreeResource it would create
// the bodies again.
void PreloadArchiveManager::ClearCache() {
    toLoad_.clear();
    cache_.clear();
}

}  // namespace Level
