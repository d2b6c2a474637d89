// A cache that shares each loaded image by its file name for as long as somebody holds it. There is one for sprite
// frames and one for interface textures.
#pragma once

#include <string>
#include <unordered_map>

#include "core/singleton.h"

enum class ImageLoadingMode {
    Synchronous,  // the file is read at once
    Deferred,     // the image is handed out unread, and read by the next synchronous request for it
};

// T is constructed from a file name, and has LoadFromFile() and File_name(). Its destructor calls DeleteImage.
template <class T>
class ImageMannagerImp : public IUnknownObject, public SingletonBase<ImageMannagerImp<T>> {
public:
    // An unreadable file is T's concern: the image is cached all the same.
    AutoRef<T> LoadFromFile(const char* name) {
        if (AutoRef<T> image = GetImageById(name)) return image;
        return mode_ == ImageLoadingMode::Synchronous ? LoadFromFileSynchronously(name)
                                                      : LoadFromFileAsynchrounously(name);
    }

    // Empty unless that image has been read and still lives.
    AutoRef<T> GetImageById(const char* name) const { return Find(loaded_, name); }

    AutoRef<T> LoadFromFileSynchronously(const char* name) {
        AutoRef<T> image = Find(pending_, name);
        pending_.erase(name);
        if (!image) image = MakeRef<T>(name);
        image->LoadFromFile();
        loaded_[image->File_name()] = image;
        return image;
    }

    AutoRef<T> LoadFromFileAsynchrounously(const char* name) {
        AutoRef<T> image = Find(pending_, name);
        if (!image) {
            image = MakeRef<T>(name);
            pending_[image->File_name()] = image;
        }
        return image;
    }

    void DeleteImage(const WeakRef<T>& image) {
        if (!image) return;
        const std::string name = image->File_name();
        loaded_.erase(name);
        pending_.erase(name);
    }

    ImageLoadingMode LoadingMode() const { return mode_; }
    void SetLoadingMode(ImageLoadingMode mode) { mode_ = mode; }

private:
    using Images = std::unordered_map<std::string, WeakRef<T>>;

    static AutoRef<T> Find(const Images& images, const char* name) {
        const auto found = images.find(name);
        return found == images.end() ? AutoRef<T>() : found->second.Lock();
    }

    Images loaded_;
    Images pending_;
    ImageLoadingMode mode_ = ImageLoadingMode::Synchronous;
};

// Selects a loading mode until the end of the scope. Does nothing while there is no cache.
template <class T>
class SafeSwitchToImageModeImp {
public:
    explicit SafeSwitchToImageModeImp(ImageLoadingMode mode = ImageLoadingMode::Synchronous) {
        if (!cache_) return;
        previous_ = cache_->LoadingMode();
        cache_->SetLoadingMode(mode);
    }
    ~SafeSwitchToImageModeImp() {
        if (cache_) cache_->SetLoadingMode(previous_);
    }
    SafeSwitchToImageModeImp(const SafeSwitchToImageModeImp&) = delete;
    SafeSwitchToImageModeImp& operator=(const SafeSwitchToImageModeImp&) = delete;

private:
    WeakRef<ImageMannagerImp<T>> cache_ = ImageMannagerImp<T>::Instance();
    ImageLoadingMode previous_ = ImageLoadingMode::Synchronous;
};
