// A sprite frame as the animations share it: one object per file name, handed out by ImageMannagerImp<ImageFormat>.
#pragma once

#include <string>

#include "core/ref.h"
#include "render/sprite/sprite_frame.h"

namespace Engine {
class ZipFile;
}

class ImageFormat : public IUnknownObject {
public:
    // Reads nothing yet.
    explicit ImageFormat(const char* name) : fileName_(name) {}
    ~ImageFormat() override;

    // A missing or damaged file is logged and gives an empty frame, which counts as loaded.
    void LoadFromFile();
    bool IsLoaded() const { return loaded_; }
    const SpriteFrame& Frame() const { return frame_; }

    const char* File_name() const { return fileName_.c_str(); }
    void File_name(const char* name) { fileName_ = name; }
    void Free_file_name() { fileName_.clear(); }

    // Frames are always plain files.
    bool isReadFromArhive() const { return false; }
    // The archive `name` + ".zip", opened on the first request and kept until FreeZipArchiveFiles.
    static Engine::ZipFile* ZipArchiveFile(const std::string& name);
    static void FreeZipArchiveFiles();

private:
    SpriteFrame frame_;
    bool loaded_ = false;
    std::string fileName_;
};

// A frame's name on HD screens: "@2x" follows the body's folder, the second in the path.
std::string HighDefinitionFrameName(std::string name);
