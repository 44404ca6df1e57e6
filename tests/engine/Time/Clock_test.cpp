/*
 * Exercises a clock that tests move by hand, the swapping of the process-wide clock, and the real
 * system clock. Advancing the fake moves wall time and monotonic time together, while setting the
 * wall time leaves the monotonic reading alone. DateTime::UtcNow reads whichever clock is
 * installed, so a ScopedClock controls the time even for code that is handed no clock.
 */
#include "engine/Time/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Time/FakeClock.h"

using namespace Engine;
using namespace std::chrono_literals;

TEST(FakeClock, StartsAtTheDocumentedPoint) {
    const FakeClock clock;
    EXPECT_EQ(clock.UtcNow().ToRoundTripString(), "2026-01-01T00:00:00.0000000Z");
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    // Equal because the default local offset is zero; the two values still differ in kind.
    EXPECT_EQ(clock.Now(), clock.UtcNow());
    EXPECT_EQ(clock.Monotonic(), 0ns);
}

TEST(FakeClock, AdvanceMovesBothClocksAndSetUtcNowOnlyTheWallClock) {
    FakeClock clock;
    clock.Advance(1500ms);
    clock.Advance(50ns);
    clock.Advance(50ns); // sub-tick steps add up to a tick
    // A tick is 100ns, so each 50ns step is half a tick. Rounding each step down on its own would
    // lose both halves, and the wall clock below would miss its extra tick.
    EXPECT_EQ(clock.Monotonic(), 1'500'000'100ns);
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 1, 1, 0, 0, 1, 500) + TimeSpan(1));

    clock.SetUtcNow(DateTime(2025, 6, 1, DateTimeKind::Utc)); // the device clock went back
    EXPECT_EQ(clock.UtcNow(), DateTime(2025, 6, 1));
    EXPECT_EQ(clock.Monotonic(), 1'500'000'100ns);

    clock.SetLocalOffset(TimeSpan::FromHours(-3));
    // Midnight UTC on June 1 is 21:00 on May 31 at -03:00. The next call goes the other way: 01:00
    // local becomes 04:00 UTC.
    EXPECT_EQ(clock.Now(), DateTime(2025, 5, 31, 21, 0, 0));
    clock.SetUtcNow(DateTime(2025, 6, 1, 1, 0, 0, DateTimeKind::Local));
    EXPECT_EQ(clock.UtcNow(), DateTime(2025, 6, 1, 4, 0, 0));

    EXPECT_THROW(clock.Advance(-1ns), ArgumentOutOfRangeError);
    EXPECT_THROW(clock.SetLocalOffset(TimeSpan::FromHours(15)), ArgumentOutOfRangeError);
}

TEST(FakeClock, ReadsAndAdvancesFromSeveralThreads) {
    FakeClock clock;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 1000; ++i) {
                clock.Advance(1ms);
                (void)clock.UtcNow();
                (void)clock.Now();
            }
        });
    for (auto& thread : threads) thread.join();
    // Four threads make 1000 steps of 1ms each, so a single lost update would leave the total
    // below 4000ms.
    EXPECT_EQ(clock.Monotonic(), 4000ms);
    EXPECT_EQ(clock.UtcNow(), DateTime(2026, 1, 1, 0, 0, 4));
}

TEST(Clock, SetReturnsThePreviousAndScopedClockRestoresIt) {
    const IClock* original = &Clock::Get();
    auto fake = std::make_shared<FakeClock>();
    {
        ScopedClock scoped(fake);
        EXPECT_EQ(&Clock::Get(), fake.get());
        EXPECT_EQ(DateTime::UtcNow(), DateTime(2026, 1, 1));
        auto other = std::make_shared<FakeClock>(DateTime(2030, 1, 1, DateTimeKind::Utc));
        auto previous = Clock::Set(other);
        EXPECT_EQ(previous, fake);
        EXPECT_EQ(DateTime::UtcNow().Year(), 2030);
        // Puts the first fake back before the scope ends; the ScopedClock then restores the clock
        // that was there before it.
        Clock::Set(previous);
    }
    EXPECT_EQ(&Clock::Get(), original);
}

TEST(SystemClock, WallClockIsNearTheCLibraryAndMonotonicNeverGoesBack) {
    const SystemClock clock;
    const auto before = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    const std::int64_t seconds = clock.UtcNow().ToUnixTimeSeconds();
    // The two readings are taken at different moments, so a gap of up to five seconds is accepted.
    EXPECT_LE(std::abs(seconds - static_cast<std::int64_t>(before)), 5);
    EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
    EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
    const auto first = clock.Monotonic();
    // Two quick readings may be equal, so the check is not for a strict increase.
    EXPECT_GE(clock.Monotonic(), first);
}
