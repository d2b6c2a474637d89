/*
 * Checks the image cache with a small image type that counts its reads. The cache hands out shared
 * images without keeping them alive: when the last reference goes, the image's destructor takes it
 * out of the cache, and the next request reads the file again. The loading mode decides whether a
 * request reads at once or returns the image unread, and scope objects change the mode and put it
 * back. The fixture creates the cache before each test and ends it afterwards.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/image_manager.h"

namespace {

// Counts the reads of each file name, and names itself as the caller spelled the file.
class CountedImage : public IUnknownObject {
public:
    explicit CountedImage(const char* name) : name_(name) {}
    ~CountedImage() override {
        // Without this the cache would go on pointing at a dead image. The cache itself may
        // already be gone, hence the check.
        if (auto* cache = ImageMannagerImp<CountedImage>::Instance()) cache->DeleteImage(this);
    }

    void LoadFromFile() {
        ++reads[name_];
        loaded = true;
    }
    const std::string& File_name() const { return name_; }

    static inline std::map<std::string, int> reads;
    bool loaded = false;

private:
    std::string name_;
};

using Cache = ImageMannagerImp<CountedImage>;

class ImageCache : public testing::Test {
protected:
    ImageCache() {
        // The counts are static and would otherwise carry over from the test before.
        CountedImage::reads.clear();
        Cache::Initialize();
    }
    ~ImageCache() override { Cache::Terminate(); }

    static Cache& Images() { return *Cache::Instance(); }
};

TEST_F(ImageCache, SharesAnImageWhileItIsHeldAndReadsItAgainAfterwards) {
    AutoRef<CountedImage> first = Images().LoadFromFile("a.png");
    EXPECT_EQ(Images().LoadFromFile("a.png"), first);
    EXPECT_EQ(CountedImage::reads["a.png"], 1);

    first.Reset();
    EXPECT_FALSE(Images().GetImageById("a.png"));
    const AutoRef<CountedImage> again = Images().LoadFromFile("a.png");
    EXPECT_TRUE(again->loaded);
    EXPECT_EQ(CountedImage::reads["a.png"], 2);
}

TEST_F(ImageCache, HandsOutDeferredImagesUnreadUntilASynchronousRequestReadsThem) {
    AutoRef<CountedImage> deferred;
    {
        // Lasts to the closing brace; the image is declared outside, so it outlives the mode.
        const SafeSwitchToImageModeImp<CountedImage> later(ImageLoadingMode::Deferred);
        deferred = Images().LoadFromFile("b.png");
        EXPECT_EQ(Images().LoadFromFile("b.png"), deferred);
        EXPECT_FALSE(deferred->loaded);
    }
    EXPECT_EQ(Images().LoadingMode(), ImageLoadingMode::Synchronous);
    // The image is alive but unread, and a lookup does not give it out. The synchronous request
    // below finds the same object and reads it.
    EXPECT_FALSE(Images().GetImageById("b.png"));
    EXPECT_EQ(Images().LoadFromFile("b.png"), deferred);
    EXPECT_TRUE(deferred->loaded);
    EXPECT_EQ(CountedImage::reads["b.png"], 1);
}

TEST_F(ImageCache, ModeScopesNestAndRestoreTheModeOnEveryWayOut) {
    const auto loadEarlyOut = [](bool early) {
        // Without an argument the scope switches to synchronous loading. The return value is
        // worked out before the scope ends, so the caller sees the inner mode.
        const SafeSwitchToImageModeImp<CountedImage> now;
        if (early) return Images().LoadingMode();
        // Deferred here reports an image that was left unread, and fails the caller's comparison.
        return Images().LoadFromFile("c.png")->loaded ? Images().LoadingMode() : ImageLoadingMode::Deferred;
    };
    const SafeSwitchToImageModeImp<CountedImage> outer(ImageLoadingMode::Deferred);
    EXPECT_EQ(loadEarlyOut(true), ImageLoadingMode::Synchronous);
    EXPECT_EQ(Images().LoadingMode(), ImageLoadingMode::Deferred);
    EXPECT_EQ(loadEarlyOut(false), ImageLoadingMode::Synchronous);
    EXPECT_EQ(Images().LoadingMode(), ImageLoadingMode::Deferred);
}

TEST(ImageCacheAbsent, ModeScopesDoNothingWithoutACache) {
    // No fixture has made a cache here, so both the opening and the closing of the scope meet a
    // null instance.
    const SafeSwitchToImageModeImp<CountedImage> scope(ImageLoadingMode::Deferred);
    EXPECT_FALSE(Cache::Instance());
}

}  // namespace
