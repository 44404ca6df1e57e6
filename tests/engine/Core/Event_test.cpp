#include "engine/Core/Event.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <vector>

using namespace Engine;

TEST(Event, RaisesInConnectionOrderAndStopsCallingDisconnectedHandlers) {
    Event<int> e;
    std::vector<int> calls;
    auto a = e.Connect([&](int v) { calls.push_back(v); });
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
    second = e.Connect([&] { calls.push_back("second"); });
    e.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));
    calls.clear();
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

    ScopedLogCapture log;
    e.SafeInvoke();
    EXPECT_EQ(after, 1);
    EXPECT_EQ(log->ExceptionCount(), 2u);
    EXPECT_TRUE(log->Contains("boom"));
    EXPECT_TRUE(log->Contains("bang"));
}

TEST(Event, DetachedConnectionOutlivesItsTokenAndTokensOutliveTheEvent) {
    int calls = 0;
    Connection kept;
    {
        Event<> e;
        e.Connect([&] { ++calls; }).Detach();
        kept = e.Connect([&] { ++calls; });
        e.Invoke();
    }
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(kept.Connected());
    kept.Disconnect(); // harmless after the event is gone
}
