/*
 * Checks a cache of ready-made bodies filled from a list of names: what it creates, keeps and
 * releases as the list changes. The fixture puts a recording factory in the place of the factory
 * singleton, so each body that Merge asks for leaves a trace. The tests name kinds with AddToLoad,
 * call Merge and compare the factory's records with the cache.
 */
#include "game/level/preload_archive_manager.h"

#include <gtest/gtest.h>

#include <vector>

#include "objects/body.h"
#include "objects/body_factory.h"
#include "platform/image_manager.h"
#include "render/sprite/image_format.h"
#include "support/log_capture.h"

namespace Testing {
namespace {

using Kind = ObjectGenerator::EnumCBody;

// Makes bare bodies of the kind asked for, and notes how the frames would have been loaded meanwhile.
class CountingFactory final : public ObjectGenerator::AbstractFactoryCBody {
public:
    // Kind and mode are pushed together, so the same index in both lists belongs to the same body.
    AutoRef<CBody> Create(Kind kind) override {
        created.push_back(kind);
        modes.push_back(ImageMannagerImp<ImageFormat>::Instance()->LoadingMode());
        AutoRef<CBody> body = MakeRef<CBody>();
        body->SetBodyType(kind);
        return body;
    }

    std::vector<Kind> created;
    std::vector<ImageLoadingMode> modes;
};

class Preload : public testing::Test {
protected:
    Preload() {
        // Create reads the loading mode from this singleton, so it must exist before the first
        // Merge.
        ImageMannagerImp<ImageFormat>::Initialize();
        factory = MakeRef<CountingFactory>();
        // The fixture keeps its own reference as well, through which the tests read the records.
        SingletonBaseCondition<ObjectGenerator::AbstractFactoryCBody>::instance = factory;
        Level::PreloadArchiveManager::Initialize();
    }
    ~Preload() override {
        Level::PreloadArchiveManager::Terminate();
        ObjectGenerator::AbstractFactoryCBody::Terminate();
        ImageMannagerImp<ImageFormat>::Terminate();
    }

    static Level::PreloadArchiveManager& Manager() { return *Level::PreloadArchiveManager::Instance(); }
    static std::vector<Kind> CachedKinds() {
        std::vector<Kind> kinds;
        for (const AutoRef<CBody>& body : Manager().Cache()) kinds.push_back(body->GetBodyType());
        return kinds;
    }

    AutoRef<CountingFactory> factory;
    LogCapture log;
};

TEST_F(Preload, NamesEachKindOnceInTheOrderFirstNamed) {
    for (const char* name : {"Goblin", "OrcSpear", "Goblin", "OrcSpear", "Goblin"}) Manager().AddToLoad(name);
    EXPECT_EQ(Manager().ToLoad(), (std::vector<std::string>{"Goblin", "OrcSpear"}));
    Manager().ClearToLoadList();
    EXPECT_TRUE(Manager().ToLoad().empty());
}

TEST_F(Preload, CreatesOnlyTheKindsItDoesNotHoldAndDropsTheOnesNoLongerNamed) {
    Manager().AddToLoad("Goblin");
    Manager().AddToLoad("OrcSpear");
    {
        // The frames of a preloaded body are read at once, whatever mode the caller is in.
        const SafeSwitchToImageModeImp<ImageFormat> deferred(ImageLoadingMode::Deferred);
        // The caller is in deferred mode here, so the two Synchronous records below show that
        // Merge switches the mode by itself.
        Manager().Merge();
    }
    EXPECT_EQ(factory->created, (std::vector<Kind>{Kind::Goblin, Kind::OrcSpear}));
    EXPECT_EQ(factory->modes, (std::vector<ImageLoadingMode>(2, ImageLoadingMode::Synchronous)));
    // Weak references do not keep the bodies alive, so IsAlive tells whether the cache has let go
    // of them.
    const WeakRef<CBody> goblin = Manager().Cache()[0];
    const WeakRef<CBody> spear = Manager().Cache()[1];

    Manager().Merge();
    EXPECT_EQ(factory->created.size(), 2u) << "a second merge of the same level creates nothing";

    Manager().ClearToLoadList();
    Manager().AddToLoad("DragonBlack");
    Manager().AddToLoad("Goblin");
    Manager().Merge();
    // Goblin was named second but comes first: a body already held keeps its place ahead of the
    // new ones.
    EXPECT_EQ(CachedKinds(), (std::vector<Kind>{Kind::Goblin, Kind::DragonBlack}));
    EXPECT_EQ(factory->created.back(), Kind::DragonBlack);
    EXPECT_EQ(factory->created.size(), 3u);
    EXPECT_TRUE(goblin.IsAlive());
    EXPECT_FALSE(spear.IsAlive());

    Manager().ClearCache();
    EXPECT_FALSE(goblin.IsAlive());
    EXPECT_TRUE(Manager().ToLoad().empty());
}

TEST_F(Preload, SkipsNamesThatNoBodyCanBeMadeOf) {
    for (const char* name : {"Nonsense", "TowerArcherShadow", "NoneObject", "ObjectCount", "FenceWood"}) {
        Manager().AddToLoad(name);
    }
    Manager().Merge();
    EXPECT_EQ(factory->created, std::vector<Kind>{Kind::FenceWood});
    // Four of the five names are refused with one log line each; only FenceWood reaches the
    // factory.
    EXPECT_EQ(log.lines.size(), 4u);
    EXPECT_EQ(log.Count("Nonsense"), 1);
}

}  // namespace
}  // namespace Testing
