// An atlas: one picture holding many sub-images, with a JSON map beside it that names their rectangles. Atlases are
// shared through ImageMannagerImp<UITexture> and live for as long as a proxy holds them.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "core/vector.h"
#include "platform/graphics/texture.h"
#include "platform/image_manager.h"

struct json_value;

namespace UserInterface {

class UITexture : public CIwTexture, public IUnknownObject {
public:
    struct Uvs {
        vector2d<float> uv0{0, 0};
        vector2d<float> uv1{1, 1};
    };

    // Reads the map; the picture waits for LoadFromFile.
    explicit UITexture(const char* file);
    ~UITexture() override;

    void LoadFromFile();
    const std::string& File_name() const { return fileName_; }
    // The whole atlas for an unknown id.
    Uvs GetUvsById(const char* id) const;

    static std::unique_ptr<CIwImage> LoadImageToOptimizedFormat(const std::string& path);
    static std::unique_ptr<CIwTexture> LoadTextureToOptimizedFormat(const std::string& path);

private:
    void ParseUvs();
    static void ParseNumberValue(const json_value* value, float& number);

    std::string fileName_;
    std::map<std::uint32_t, Uvs> uvMap_;  // by the hash of the id
};

// A cache of decoded pictures, to which the screens name the atlases that they are about to need. Atlases are decoded
// on demand instead, so it stays empty.
class ManagerUITexturesPreloder : public IUnknownObject, public SingletonBase<ManagerUITexturesPreloder> {
public:
    struct ImageData {
        const std::uint8_t* bytes = nullptr;
        std::size_t size = 0;
        const CIwImage* image = nullptr;
    };

    void AddToCacheFile(const std::string& /*path*/, bool /*decode*/) {}
    // All zero, or null, for a path that is not cached.
    ImageData GetImageDataForFilePath(const std::string& path) const;
    std::unique_ptr<CIwImage> GetImageForFilePath(const std::string& path) const;
    void CleanCache() { entries_.clear(); }

private:
    struct Entry {
        std::vector<std::uint8_t> bytes;
        std::unique_ptr<CIwImage> image;
    };

    std::map<std::string, Entry> entries_;
};

}  // namespace UserInterface
