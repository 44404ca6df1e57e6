/*
 * Exercises Event and its Connection tokens: Connect adds a handler and returns a token, Invoke or
 * SafeInvoke calls the handlers in connection order, and a token that is destroyed or disconnected
 * removes its handler. The harder tests change the list while a raise is running, by
 * disconnecting, connecting, raising again, throwing or destroying the event. Handlers append to a
 * shared list of calls, which is compared with the exact expected order.
 */
#include "engine/Core/Event.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

using namespace Engine;

TEST(Event, RaisesInConnectionOrderAndStopsCallingDisconnectedHandlers) {
    Event<int> e;
    std::vector<int> calls;
    // The token must be kept, because a discarded one would disconnect its handler at the end of
    // the statement.
    auto a = e.Connect([&](int v) { calls.push_back(v); });
    // The optional allows this token to be destroyed before the end of the test.
    std::optional<Connection> b = e.Connect([&](int v) { calls.push_back(v * 10); });
    e.Invoke(1);
    b.reset(); // destroying the token disconnects
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 10, 2}));
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(Event, HandlersMayChangeTheListDuringARaise) {
    Event<> e;
    std::vector<std::string> calls;
    Connection second;
    Connection added;
    auto first = e.Connect([&] {
        calls.push_back("first");
        second.Disconnect(); // removed during the raise: not called afterwards
        added = e.Connect([&] { calls.push_back("added"); }); // joins from the next raise
    });
    // Connected after first, so it is still waiting its turn when first disconnects it.
    second = e.Connect([&] { calls.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
    // Removes the handler that joined during the first raise. The next raise connects a new one,
    // which again must not run until a later raise.
    added.Disconnect();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
}

TEST(Event, InvokeStopsAtTheFirstExceptionAndSafeInvokeLogsEachAndGoesOn) {
    Event<> e;
    int after = 0;
    auto a = e.Connect([] { throw std::runtime_error("boom"); });
    auto b = e.Connect([] { throw std::runtime_error("bang"); });
    auto c = e.Connect([&] { ++after; });
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    EXPECT_EQ(after, 0);

    // The capture has to exist before SafeInvoke runs, since that is when the exceptions are
    // logged.
    ScopedLogCapture log;
    e.SafeInvoke();
    EXPECT_EQ(after, 1);
    // Two handlers throw and each is logged separately, while the third still runs.
    EXPECT_EQ(log->ExceptionCount(), 2u);
    EXPECT_TRUE(log->Contains("boom"));
    EXPECT_TRUE(log->Contains("bang"));
}

TEST(Event, DetachedConnectionOutlivesItsTokenAndTokensOutliveTheEvent) {
    int calls = 0;
    Connection kept;
    {
        Event<> e;
        // The token is a temporary here. Without Detach it would disconnect at the semicolon and
        // only one call would be counted.
        e.Connect([&] { ++calls; }).Detach();
        kept = e.Connect([&] { ++calls; });
        e.Invoke();
    }
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(kept.Connected());
    kept.Disconnect(); // harmless after the event is gone
}

// Three handlers a, b, c; during the first raise b does the case's action. The calls of that
// raise and of the next show how the list changed, and AddressSanitizer that nothing freed was
// touched.
struct Reentrancy {
    // Held in an optional so that an action can destroy the event while it is being raised.
    std::optional<Event<>> event{std::in_place};
    std::vector<std::string> calls;
    Connection a, b, c, d;
    bool acted = false;

    explicit Reentrancy(std::function<void(Reentrancy&)> action) {
        a = event->Connect([this] { calls.push_back("a"); });
        // The handlers capture this, so the object must stay where it was constructed.
        b = event->Connect([this, action = std::move(action)] {
            calls.push_back("b");
            // The flag is set before the action runs; otherwise an action that raises again would
            // re-enter itself without end.
            if (!std::exchange(acted, true)) action(*this);
        });
        c = event->Connect([this] { calls.push_back("c"); });
    }
    void ConnectD() {
        d = event->Connect([this] { calls.push_back("d"); });
    }
};

TEST(Event, ReentrantRaisesSeeTheListAsItWasWhenEachBegan) {
    using Calls = std::vector<std::string>;
    struct Case {
        const char* name;
        std::function<void(Reentrancy&)> action;
        Calls first;
        Calls second; // after the first raise; empty when the event is gone
        std::size_t listeners;
    };
    const Case cases[] = {
        {"b disconnects a later handler", [](Reentrancy& r) { r.c.Disconnect(); }, {"a", "b"}, {"a", "b"}, 2},
        {"b disconnects an earlier handler", [](Reentrancy& r) { r.a.Disconnect(); }, {"a", "b", "c"}, {"b", "c"}, 2},
        {"b disconnects itself", [](Reentrancy& r) { r.b.Disconnect(); }, {"a", "b", "c"}, {"a", "c"}, 2},
        {"b connects d: not called in this raise", [](Reentrancy& r) { r.ConnectD(); }, {"a", "b", "c"},
         {"a", "b", "c", "d"}, 4},
        {"b disconnects everything", [](Reentrancy& r) { r.event->DisconnectAll(); }, {"a", "b"}, {}, 0},
        {"b disconnects a then raises again: the outer raise still reaches c",
         [](Reentrancy& r) {
             // The outer raise has already called a and b. The inner one skips a and calls b and
             // c, then the outer one resumes with c, which gives a, b, b, c, c.
             r.a.Disconnect();
             r.event->Invoke();
         },
         {"a", "b", "b", "c", "c"}, {"b", "c"}, 2},
        {"b connects d then raises again: the inner raise calls d, the outer does not",
         [](Reentrancy& r) {
             // The inner raise starts after d has joined and calls a, b, c, d. The outer one began
             // with three handlers, so it ends with c alone.
             r.ConnectD();
             r.event->Invoke();
         },
         {"a", "b", "a", "b", "c", "d", "c"}, {"a", "b", "c", "d"}, 4},
        {"b disconnects c and connects d, twice over",
         [](Reentrancy& r) {
             // Neither c nor either d runs in this raise: c is gone and both d handlers joined too
             // late. Only the second d remains, leaving three listeners.
             r.c.Disconnect();
             r.ConnectD();
             r.d.Disconnect();
             r.ConnectD();
         },
         {"a", "b"}, {"a", "b", "d"}, 3},
        {"b destroys the event", [](Reentrancy& r) { r.event.reset(); }, {"a", "b"}, {}, 0},
    };
    for (const Case& c : cases) {
        for (const bool safe : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (safe ? " (SafeInvoke)" : " (Invoke)"));
            // Each run gets a fresh object, because acted stays true once b has acted.
            Reentrancy r(c.action);
            safe ? r.event->SafeInvoke() : r.event->Invoke();
            EXPECT_EQ(r.calls, c.first);
            r.calls.clear();
            // With the event destroyed there is no second raise to make, and the tokens that are
            // left must report that they are disconnected.
            if (!r.event) {
                EXPECT_TRUE(c.second.empty());
                EXPECT_FALSE(r.a.Connected());
                EXPECT_FALSE(r.c.Connected());
                continue;
            }
            // The action has already been used up, so this raise shows just the list it left
            // behind.
            r.event->Invoke();
            EXPECT_EQ(r.calls, c.second);
            EXPECT_EQ(r.event->ListenerCount(), c.listeners);
        }
    }
}

TEST(Event, AThrowingRaiseStillDropsWhatWasDisconnectedInIt) {
    Event<> e;
    std::vector<std::string> calls;
    auto token = std::make_shared<int>(0);
    // The handler owns a copy of token, so this weak pointer expires exactly when the handler
    // itself is destroyed.
    const std::weak_ptr<int> held = token;
    Connection later = e.Connect([&calls, token] { calls.push_back("later"); });
    // Gives up the local reference, leaving the handler's copy as the last one.
    token.reset();
    auto a = e.Connect([&] {
        calls.push_back("a");
        later.Disconnect();
        throw std::runtime_error("boom");
    });
    EXPECT_THROW(e.Invoke(), std::runtime_error);
    EXPECT_TRUE(held.expired()) << "the handler disconnected during the raise was dropped when it ended";
    // Removes the throwing handler so that the next raise can complete.
    a.Disconnect();
    auto b = e.Connect([&] { calls.push_back("b"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"later", "a", "b"}));
    EXPECT_EQ(e.ListenerCount(), 1u);
}

TEST(Event, AHandlerWhoseDestructionRaisesOrConnectsIsDroppedSafely) {
    // Dropping a disconnected handler destroys its captures; here that raises the event and
    // connects a new handler, which must land in the list intact.
    Event<> e;
    std::vector<std::string> calls;
    Connection added;
    struct OnDestroy {
        std::function<void()> run;
        ~OnDestroy() {
            if (run) run();
        }
    };
    // Shared, because a handler's captures may be copied, and the hook should run once, when the
    // last owner lets go.
    auto hook = std::make_shared<OnDestroy>();
    hook->run = [&] {
        e.Invoke();
        added = e.Connect([&] { calls.push_back("added"); });
    };
    auto doomed = e.Connect([hook] {});
    auto kept = e.Connect([&] { calls.push_back("kept"); });
    // Leaves the doomed handler as the last owner, so dropping it runs the hook.
    hook.reset();
    doomed.Disconnect();
    e.Invoke(); // drops the doomed slot when it ends
    // The first entry comes from the raise itself. The second comes from the raise inside the
    // hook, which runs before the new handler is connected.
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "kept"}));
    calls.clear();
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"kept", "added"}));
}
