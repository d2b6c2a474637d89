/*
 * Loads sprite frames from plain files on request and keeps a table of opened zip archives beside
 * them. A frame that can't be read is logged and replaced by an empty one, so callers get no error
 * to handle. The archives are shared by all ImageFormat objects and play no part in loading
 * frames.
 */
#include "render/sprite/image_format.h"

#include <map>
#include <memory>
#include <utility>

#include "core/log.h"
#include "engine/zip_file.h"
#include "platform/display_manager.h"
#include "platform/files.h"
#include "platform/image_manager.h"

namespace {

std::map<std::string, std::unique_ptr<Engine::ZipFile>> zipFiles;

SpriteFrame LoadFrame(const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!ReadFileIfPresent(path, bytes)) {
        Log("\nCan't open %s\n", path.c_str());
        return {};
    }
    auto frame = ReadSpriteFrame(bytes);
    if (!frame) Log("%s: the sprite frame is short or contradicts its header", path.c_str());
    return std::move(frame).value_or(SpriteFrame{});
}

}  // namespace

ImageFormat::~ImageFormat() {
    if (auto* cache = ImageMannagerImp<ImageFormat>::Instance()) cache->DeleteImage(this);
}

void ImageFormat::LoadFromFile() {
    if (fileName_ != kEmptyFrameName) {
        const std::string name = DisplayManager::IsSupportHD() ? HighDefinitionFrameName(fileName_) : fileName_;
        frame_ = LoadFrame(PlatformPathFormatOrigin(name));
    }
    // Set on every path, so a failed read also counts as loaded. Nothing here tests it first: a
    // second call reads the file again.
    loaded_ = true;
}

Engine::ZipFile* ImageFormat::ZipArchiveFile(const std::string& name) {
    auto& archive = zipFiles[name];
    if (!archive) {
        std::vector<std::uint8_t> bytes;
        ReadAllFile(name + ".zip", bytes);
        archive = std::make_unique<Engine::ZipFile>(bytes);
    }
    // The table keeps ownership, so the pointer dangles once FreeZipArchiveFiles has run.
    return archive.get();
}

void ImageFormat::FreeZipArchiveFiles() { zipFiles.clear(); }

std::string HighDefinitionFrameName(std::string name) {
    const std::size_t first = name.find('\\');
    const std::size_t second = first == std::string::npos ? first : name.find('\\', first + 1);
    // "a\b\c" becomes "a\b@2x\c"; a name with fewer than two backslashes comes back unchanged.
    if (second != std::string::npos) name.insert(second, "@2x");
    return name;
}
