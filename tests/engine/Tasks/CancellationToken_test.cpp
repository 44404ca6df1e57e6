/*
 * Exercises cancellation tokens, their sources and registrations: callbacks on Cancel, linked
 * sources, disposal, delayed cancellation and races between threads. A source hands out tokens, a
 * token registers callbacks, and the registration object decides how long a callback stays
 * attached. Cancel runs the callbacks on the calling thread, so most tests can check the effect on
 * the next line. Only the delayed test needs the fixture's clock and dispatcher, moved by hand
 * with AdvanceAndDrain.
 */
#include "engine/Tasks/CancellationToken.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/Core/Errors.h"
#include "tests/engine/Tasks/TaskFixture.h"

using namespace Engine;
using namespace std::chrono_literals;

namespace {
class CancellationTest : public Testing::TaskFixture {};

// A token with no source behind it: each query answers "not cancelled", and registering is allowed
// but does not run the callback.
TEST_F(CancellationTest, NoneIsNeverCancelled) {
    const CancellationToken none = CancellationToken::None();
    EXPECT_FALSE(none.CanBeCanceled());
    EXPECT_FALSE(none.IsCancellationRequested());
    EXPECT_NO_THROW(none.ThrowIfCancellationRequested());
    int calls = 0;
    auto registration = none.Register([&] { ++calls; });
    EXPECT_EQ(calls, 0);
}

TEST_F(CancellationTest, CancelRunsEachCallbackOnceAndLateRegistrationsAtOnce) {
    CancellationTokenSource source;
    const CancellationToken token = source.Token();
    EXPECT_TRUE(token.CanBeCanceled());
    std::vector<int> calls;
    // The four callbacks cover the ways a registration can stand at Cancel: two still held, one
    // disposed by hand, one gone out of scope. Only 1 and 2 may appear, once each although Cancel
    // is called twice.
    auto first = token.Register([&] { calls.push_back(1); });
    auto second = token.Register([&] { calls.push_back(2); });
    auto removed = token.Register([&] { calls.push_back(3); });
    removed.Dispose();
    {
        auto dropped = token.Register([&] { calls.push_back(4); }); // unregistered by its destructor
    }

    source.Cancel();
    source.Cancel(); // idempotent
    EXPECT_TRUE(token.IsCancellationRequested());
    EXPECT_TRUE(source.IsCancellationRequested());
    // Sorted because the order in which callbacks run is not what this test fixes.
    std::sort(calls.begin(), calls.end());
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    EXPECT_THROW(token.ThrowIfCancellationRequested(), OperationCanceledError);

    bool late = false;
    auto lateRegistration = token.Register([&] { late = true; });
    EXPECT_TRUE(late); // synchronously, before Register returned
}

TEST_F(CancellationTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    CancellationTokenSource source;
    bool other = false;
    // Both registrations must be kept in variables: a discarded one would unregister in its
    // destructor, and Cancel would find nothing to run.
    auto failing = source.Token().Register([] { throw std::runtime_error("callback failed"); });
    auto fine = source.Token().Register([&] { other = true; });
    // The exception ends in the log instead of reaching whoever cancels, so one bad callback
    // cannot keep the others from being told.
    EXPECT_NO_THROW(source.Cancel());
    EXPECT_TRUE(other);
    EXPECT_TRUE(log->Contains("callback failed"));
}

TEST_F(CancellationTest, LinkedSourcesFollowTheirParentsButNotTheOtherWay) {
    CancellationTokenSource app, scene;
    // Builds a tree: app and scene are both parents of linked, and linked is the parent of
    // grandChild. Cancellation travels only downwards, so grandChild leaves linked alone, and
    // scene reaches linked but not app.
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(app.Token(), scene.Token());
    auto grandChild = CancellationTokenSource::CreateLinkedTokenSource(linked->Token());

    grandChild->Cancel();
    EXPECT_FALSE(linked->IsCancellationRequested());

    scene.Cancel();
    EXPECT_TRUE(linked->IsCancellationRequested());
    EXPECT_FALSE(app.IsCancellationRequested());

    // Created from a token already cancelled: cancelled at once.
    EXPECT_TRUE(CancellationTokenSource::CreateLinkedTokenSource(scene.Token())->IsCancellationRequested());
    // None in the list is ignored.
    auto withNone = CancellationTokenSource::CreateLinkedTokenSource(CancellationToken::None(), app.Token());
    app.Cancel();
    EXPECT_TRUE(withNone->IsCancellationRequested());
}

TEST_F(CancellationTest, DisposeDetachesALinkedSourceAndLocksTheSource) {
    CancellationTokenSource parent;
    auto linked = CancellationTokenSource::CreateLinkedTokenSource(parent.Token());
    // Taken before Dispose, since Token() throws afterwards. A token already handed out stays
    // usable and keeps reporting the state of its source.
    const CancellationToken token = linked->Token();
    linked->Dispose();
    linked->Dispose(); // twice is fine
    EXPECT_TRUE(linked->IsDisposed());
    // The disposed source no longer listens to its parent, so this changes nothing for the token.
    parent.Cancel();
    EXPECT_FALSE(token.IsCancellationRequested());
    EXPECT_THROW(linked->Cancel(), InvalidOperationError);
    EXPECT_THROW((void)linked->Token(), InvalidOperationError);
    EXPECT_THROW(linked->CancelAfter(1s), InvalidOperationError);
}

TEST_F(CancellationTest, ASubclassMayMakeDisposeDoNothing) {
    struct NeverDisposed final : CancellationTokenSource {
        void Dispose() override {}
    };
    NeverDisposed source;
    // Called through the base type to show that the virtual call reaches the override. As the base
    // version does not run, the source is not marked disposed and can still be cancelled.
    static_cast<CancellationTokenSource&>(source).Dispose();
    EXPECT_FALSE(source.IsDisposed());
    source.Cancel();
    EXPECT_TRUE(source.Token().IsCancellationRequested());
}

TEST_F(CancellationTest, CancelAfterFiresOnTheDispatcherInVirtualTime) {
    CancellationTokenSource source;
    // Virtual time runs from 0: after 99 ms the delay is replaced, 49 ms more gives 148, and the
    // last step gives 149. Passing the old deadline of 100 without cancelling shows that the first
    // timer is gone.
    source.CancelAfter(100ms);
    AdvanceAndDrain(99ms);
    EXPECT_FALSE(source.IsCancellationRequested());
    source.CancelAfter(50ms); // replaces the first delay: now due at 149 ms
    AdvanceAndDrain(49ms);
    EXPECT_FALSE(source.IsCancellationRequested());
    AdvanceAndDrain(1ms);
    EXPECT_TRUE(source.IsCancellationRequested());
    EXPECT_EQ(dispatcher->PendingTimerCount(), 0u);

    CancellationTokenSource disposed;
    disposed.CancelAfter(10ms);
    // Disposal must take the waiting timer with it, or the dispatcher would later fire for a
    // source that is finished.
    disposed.Dispose();
    EXPECT_EQ(dispatcher->PendingTimerCount(), 0u);

    CancellationTokenSource now;
    // A zero delay cancels inside the call, with no timer and no drain.
    now.CancelAfter(0ms);
    EXPECT_TRUE(now.IsCancellationRequested());
}

// Repeats the race 20 times, since one round may miss the interesting interleavings.
TEST_F(CancellationTest, CancelOnOneThreadWhileOthersRegisterAndUnregister) {
    for (int round = 0; round < 20; ++round) {
        CancellationTokenSource source;
        std::atomic<int> calls{0};
        // Sized before the threads start, so each writes its own element and the vector does not
        // reallocate under them. It outlives the threads because destroying a registration would
        // detach its callback before Cancel reached it.
        std::vector<CancellationTokenRegistration> last(3);
        std::vector<std::thread> threads;
        for (int t = 0; t < 3; ++t)
            threads.emplace_back([&, t] {
                for (int i = 0; i < 50; ++i) {
                    // These callbacks may or may not run before they are disposed. They add at
                    // most 3 * 50 = 150 in a round, too little to disturb the thousands counted
                    // below: a total of 3150 still divides to 3.
                    auto kept = source.Token().Register([&] { calls.fetch_add(1); });
                    auto dropped = source.Token().Register([] {});
                    dropped.Dispose();
                    kept.Dispose(); // waits if the callback is running on the cancelling thread
                }
                last[t] = source.Token().Register([&] { calls.fetch_add(1000); });
            });
        // Runs with no waiting for the threads, so it can land before, between or after their
        // registrations.
        source.Cancel();
        for (auto& thread : threads) thread.join();
        // Each thread's final registration ran exactly once: at Cancel or at once if later.
        EXPECT_EQ(calls.load() / 1000, 3);
    }
}

} // namespace
