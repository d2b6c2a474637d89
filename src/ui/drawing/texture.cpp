/*
 * Fills a table of sub-image rectangles from the JSON map when the atlas is constructed, and reads
 * the picture only when LoadFromFile is called. Lookups hash the id in the same way as the parser
 * did, so the id strings themselves are not kept. Gaps in the map do not stop the parsing: what is
 * absent keeps its default from the full 0 to 1 range. The preloader's getters at the end read
 * from a table of their own, keyed by path.
 */
#include "ui/drawing/texture.h"

#include <cstdlib>

#include "core/json.h"
#include "core/log.h"
#include "core/text_conversion.h"
#include "platform/display_manager.h"
#include "platform/files.h"

namespace UserInterface {
namespace {

// The name of an atlas that has no picture.
constexpr char kPlaceholderName[] = "FAKE_FILE_ANIMATION_EMPTY_TEMPLATE";

}  // namespace

UITexture::UITexture(const char* file) : fileName_(file) { ParseUvs(); }

UITexture::~UITexture() {
    // The atlas takes itself out of the cache as it dies, unless there is no cache instance any
    // more.
    if (auto* cache = ImageMannagerImp<UITexture>::Instance()) cache->DeleteImage(this);
}

void UITexture::LoadFromFile() {
    if (fileName_ == kPlaceholderName) return;
    const std::string path = GetResourceUIPath(fileName_);
    CIwTexture::LoadFromFile(path);
    // Said here, as the screens only show a gap where the picture should be.
    if (GetWidth() == 0) Log("Can't read the picture %s", PlatformPathFormatOrigin(path).c_str());
}

UITexture::Uvs UITexture::GetUvsById(const char* id) const {
    const auto entry = uvMap_.find(HashOfString(id));
    return entry == uvMap_.end() ? Uvs{} : entry->second;
}

void UITexture::ParseUvs() {
    const std::string path = PlatformPathFormatOrigin(GetResourceUIPath(fileName_) + ".json");
    JsonDocument document;
    // Without a readable map the table stays empty, and every id then stands for the whole atlas.
    if (!document.parse(path.c_str(), android_fopen)) return;
    const json_value* entries = document.root()->find("UVS", JSON_ARRAY);
    if (!entries) return Log("%s has no \"UVS\" list", path.c_str());

    const auto readCorner = [](const json_value* corner, vector2d<float>& uv) {
        if (!corner) return;
        ParseNumberValue(corner->find("x"), uv.x);
        ParseNumberValue(corner->find("y"), uv.y);
    };
    for (const json_value& entry : *entries) {
        const char* id = entry.FindString("Id");
        if (!id) continue;
        // Made afresh for each entry, so nothing carries over from the one before. An entry with
        // only an x of "0.5" in uv0 gives (0.5, 0) to (1, 1).
        Uvs uvs;
        readCorner(entry.find("uv0"), uvs.uv0);
        readCorner(entry.find("uv1"), uvs.uv1);
        // The last entry wins when an id is repeated or two ids share a hash.
        uvMap_[HashOfString(id)] = uvs;
    }
}

// Coordinates are written as strings.
void UITexture::ParseNumberValue(const json_value* value, float& number) {
    if (!value || value->type != JSON_STRING) return;
    // Text that holds no number reads as 0, whereas "nan" and "inf" are dropped below and leave
    // the default.
    const auto read = static_cast<float>(std::strtod(value->string_value, nullptr));
    if (std::isfinite(read)) number = read;
}

std::unique_ptr<CIwImage> UITexture::LoadImageToOptimizedFormat(const std::string& path) {
    auto image = std::make_unique<CIwImage>();
    image->LoadFromFile(path);
    return image;
}

std::unique_ptr<CIwTexture> UITexture::LoadTextureToOptimizedFormat(const std::string& path) {
    auto texture = std::make_unique<CIwTexture>();
    texture->SetImage(LoadImageToOptimizedFormat(path).get());
    return texture;
}

ManagerUITexturesPreloder::ImageData ManagerUITexturesPreloder::GetImageDataForFilePath(const std::string& path) const {
    const auto found = entries_.find(path);
    if (found == entries_.end()) return {};
    const Entry& entry = found->second;
    // The pointers belong to the entry and are good only until CleanCache.
    return {entry.bytes.data(), entry.bytes.size(), entry.image.get()};
}

std::unique_ptr<CIwImage> ManagerUITexturesPreloder::GetImageForFilePath(const std::string& path) const {
    const CIwImage* image = GetImageDataForFilePath(path).image;
    // A copy, so the caller owns its image apart from the cache's entry.
    return image ? std::make_unique<CIwImage>(*image) : nullptr;
}

}  // namespace UserInterface
