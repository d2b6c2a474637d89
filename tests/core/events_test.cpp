/*
 * Exercises observers, event arguments, a fixed pool and deferred blocks at their edges. The bus
 * tests share one string: each listener made by Listen appends its letter when Horn fires, so the
 * string records who heard it and in what order. Outside that fixture the tests build their own
 * state, except for the queue of deferred blocks, which is reached through static calls and
 * outlives a test.
 */
#include <gmock/gmock.h>

#include <bit>

#include "core/async_block_operation.h"
#include "core/notification_center.h"

namespace {

using namespace Model;

enum class Event { Horn, Drum };
struct Loudness : EventArg {};

struct Listener : IUnknownObject {
    explicit Listener(std::function<void()> react) : react(std::move(react)) {}
    void OnEvent() { react(); }
    void OnLoudness(IUnknownObject*, Loudness* arg) { loudness = arg; }

    std::function<void()> react;
    Loudness* loudness = nullptr;
};

class EventBus : public testing::Test {
protected:
    AutoRef<Listener> Listen(
        char name, std::function<void()> then = [] {}) {
        // Copies name and then, since the lambda runs after Listen has returned.
        auto listener = MakeRef<Listener>([=, this] {
            heard += name;
            then();
        });
        // The bus does not keep the listener alive, so whoever drops the returned handle also ends
        // the listening.
        bus->RegisterNotification(Event::Horn, listener.Get(), &Listener::OnEvent);
        return listener;
    }

    AutoRef<NotificationCenter<Event>> bus = MakeRef<NotificationCenter<Event>>();
    std::string heard;
};

TEST_F(EventBus, ObserversHearTheirOwnEventInOrderUntilRemovedOrDead) {
    auto a = Listen('a'), b = Listen('b'), c = Listen('c'), d = Listen('d');
    bus->Notify(Event::Drum);
    bus->Notify(Event::Horn);
    bus->RemoveObserverImp(b.Get());
    c.Reset();
    bus->Notify(Event::Horn);
    EXPECT_EQ(heard, "abcdad");
}

TEST_F(EventBus, ChangesDuringANotificationCountFromTheRightMoment) {
    AutoRef<Listener> doomed, late;
    const auto first = Listen('a', [&] {
        // The second Horn stops here; otherwise it would replace c with a new listener.
        if (late) return;
        // Removal counts at once, though b's turn is still to come, while c, registered during the
        // same notification, waits for the next one.
        bus->RemoveObserverImp(doomed.Get());
        late = Listen('c');
    });
    doomed = Listen('b');
    bus->Notify(Event::Horn);
    EXPECT_EQ(heard, "a");
    bus->Notify(Event::Horn);
    EXPECT_EQ(heard, "aac");
}

TEST_F(EventBus, SurvivesAHandlerThatDropsIt) {
    // The handler drops the fixture's handle while Notify is still running, so the bus must last
    // until b has been called.
    const auto first = Listen('a', [this] { bus.Reset(); }), second = Listen('b');
    bus->Notify(Event::Horn);
    EXPECT_EQ(heard, "ab");
}

TEST_F(EventBus, AnArgumentOfAnotherTypeArrivesAsNull) {
    const auto listener = MakeRef<Listener>(nullptr);
    bus->RegisterNotification(Event::Drum, listener.Get(), &Listener::OnLoudness);
    Loudness loud;
    EventArg plain;
    bus->Notify(Event::Drum, nullptr, &loud);
    EXPECT_EQ(listener->loudness, &loud);
    // The pointer was set by the call before, so null here shows that the handler ran again.
    bus->Notify(Event::Drum, nullptr, &plain);
    EXPECT_EQ(listener->loudness, nullptr);
}

TEST(PropertyBag, HoldsUntypedValuesAndWholePointersAndCopiesDeeply) {
    EventArg arg;
    arg.MakeProperties().SetFloatProperty(5, 1.5f);
    arg.MakeProperties().SetProperty(1, &arg);
    EventArg copy = arg;
    copy.MakeProperties().SetIntProperty(5, 9);

    int number = -1;
    void* pointer = nullptr;
    EXPECT_FALSE(arg.GetProperties()->GetIntProperty(3, number));
    EXPECT_EQ(number, -1);
    EXPECT_TRUE(arg.GetProperties()->GetIntProperty(5, number));
    // Slot 5 yields the float's bits, 0x3FC00000, rather than 1, and not the 9 that went into the
    // copy.
    EXPECT_EQ(number, std::bit_cast<int>(1.5f));
    EXPECT_TRUE(copy.GetProperties()->GetProperty(1, pointer));
    EXPECT_EQ(pointer, &arg);
}

TEST(StaticAllocator, ResumesAfterTheLastRunWrapsAndFallsBackToTheHeap) {
    StaticAllocator<int, 8> pool;
    int* first = pool.allocate(4);
    int* second = pool.allocate(3);
    EXPECT_EQ(second, first + 4);
    // Slots 0 to 6 are taken, and the single one left cannot hold two ints.
    int* spilled = pool.allocate(2);
    EXPECT_FALSE(pool.Owns(spilled));
    pool.deallocate(spilled, 2);
    pool.deallocate(first, 4);
    // The search goes on at slot 7, which is too short alone, then wraps to the run freed at slot
    // 0.
    EXPECT_EQ(pool.allocate(2), first);
}

TEST(DeferredBlocks, RunInOrderAndWhatTheyQueueWaitsAFrame) {
    std::string ran;
    AsyncBlockOperation::Async([&] {
        ran += 'a';
        // Queued while a frame's blocks run, so it waits; otherwise a block that requeues itself
        // could keep one call going forever.
        AsyncBlockOperation::Async([&] { ran += 'c'; });
    });
    AsyncBlockOperation::Async([&] { ran += 'b'; });
    AsyncBlockOperation::PerformAllOperations();
    EXPECT_EQ(ran, "ab");
    AsyncBlockOperation::PerformAllOperations();
    AsyncBlockOperation::Async([&] { ran += 'x'; });
    AsyncBlockOperation::ClearAllOperations();
    AsyncBlockOperation::PerformAllOperations();
    EXPECT_EQ(ran, "abc");
}

}  // namespace
