/*
 * Follows objects from creation to death through strong handles, weak handles and autorelease
 * pools, and ends with the fixed array. A Probe calls its function from its destructor, which lets
 * the tests count deaths, record their order or look at the object while it dies. Both reaches one
 * shared IUnknownObject by two paths.
 */
#include "core/ref.h"

#include <gmock/gmock.h>

#include <map>

#include "core/autorelease_pool.h"
#include "core/static_array.h"

namespace {

using testing::ElementsAre;

struct Probe : virtual IUnknownObject {
    explicit Probe(std::function<void()> onDeath = {}) : onDeath(std::move(onDeath)) {}
    ~Probe() override {
        if (onDeath) onDeath();
    }
    std::function<void()> onDeath;
};
struct Face : virtual IUnknownObject {};
struct Both : Probe, Face {};

TEST(Handles, AnObjectDiesWithItsLastStrongHandleAndWeakOnesNotice) {
    int deaths = 0;
    auto first = MakeRef<Probe>([&] { ++deaths; });
    const WeakRef<Probe> weak = first;
    auto second = Retain(first.Get());
    // Both handles already hold this object, so the count has to stay at 2.
    second = first;
    EXPECT_EQ(first->NumberOfReference(), 2);

    first.Reset();
    EXPECT_TRUE(weak);
    ReleaseAutoRef(second);
    EXPECT_EQ(deaths, 1);
    EXPECT_FALSE(weak);
    EXPECT_FALSE(weak.Lock());
    // The counter block outlives the object for as long as a weak handle needs it.
    EXPECT_EQ(weak.CounterBlock()->WeakNumberOfReference(), 1);
}

TEST(Handles, ADyingObjectCanBeSeenButNotOwnedAgain) {
    WeakRef<Probe> weak;
    int deaths = 0;
    auto object = MakeRef<Probe>([&] {
        ++deaths;
        // The destructor is still running, so the address is visible, but the strong count has
        // reached zero. A new owner now would destroy the object a second time.
        EXPECT_NE(weak.Get(), nullptr);
        EXPECT_FALSE(weak.Lock());
        EXPECT_FALSE(Retain(weak.Get()));
    });
    weak = object;
    object.Reset();
    EXPECT_EQ(deaths, 1);
}

TEST(Handles, OneObjectHasOneIdentityThroughAllItsBasesEvenAfterDeath) {
    auto object = MakeRef<Both>();
    const WeakRef<Probe> asProbe = object;
    const WeakRef<Face> asFace = object;
    const std::map<WeakRef<IUnknownObject>, int> byObject = {{asProbe, 7}};

    EXPECT_EQ(DynamicAutoRef<Face>::cast(asProbe).Get(), asFace.Get());
    EXPECT_FALSE(DynamicAutoRef<Face>::cast(MakeRef<Probe>()));
    object.Reset();
    // asFace becomes a key only after the object is gone. Converting a raw pointer to a virtual
    // base reads the object, so conversion and ordering must do without it.
    EXPECT_EQ(byObject.at(asFace), 7);
}

class Pools : public testing::Test {
protected:
    Pools() { AutoreleasePoolManager::Initialize(); }
    // released is destroyed after this body, so a probe that dies during Terminate can still
    // record its name.
    ~Pools() override { AutoreleasePoolManager::Terminate(); }

    void Autorelease(
        int name, std::function<void()> then = [] {}) {
        MakeRef<Probe>([=, this] {
            released.push_back(name);
            then();
        }).Autorelease();
    }

    std::vector<int> released;
};

TEST_F(Pools, TheInnermostPoolReleasesLastInFirstOut) {
    const AutoreleasePool outer;
    Autorelease(0);
    {
        const AutoreleasePool inner;
        Autorelease(1);
        Autorelease(2);
        EXPECT_TRUE(released.empty());
    }
    EXPECT_THAT(released, ElementsAre(2, 1));
}

TEST_F(Pools, WhatIsAutoreleasedWhileTheOverflowDrainsIsReleasedToo) {
    {
        const AutoreleasePool pool;
        for (int name = 1; name < 130; ++name) Autorelease(name);
        // Probes 1 to 128 fill the pool's fixed part and are released first, from 128 down to 1.
        // The overflow then drains from its end: 130 dies and adds 131 behind 129, so 131 goes
        // next and 129 last.
        Autorelease(130, [this] { Autorelease(131); });
    }
    ASSERT_EQ(released.size(), 131u);
    EXPECT_EQ(released.front(), 128);
    EXPECT_THAT(std::vector(released.end() - 4, released.end()), ElementsAre(1, 130, 131, 129));
}

TEST(StaticArray, DropsWhatDoesNotFitAndRemovesInOrderOrByTheLast) {
    StaticArray<int, 5> array;
    for (int i = 1; i <= 6; ++i) EXPECT_EQ(array.push_back(i), i <= 5);
    array.RemoveIf([](int i) { return i == 2; });
    // RemoveIf has left 1, 3, 4, 5 in order; the last element now moves into slot 0.
    array.RemoveUnordered(0);
    EXPECT_THAT(std::vector(array.begin(), array.end()), ElementsAre(5, 3, 4));
}

}  // namespace
