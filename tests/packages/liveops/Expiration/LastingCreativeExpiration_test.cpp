/*
 * Checks when the watch on a lasting creative expires it, and when the watch itself goes away.
 * Delivering a set to the container makes the expiration object start a watch for an item with an
 * end time; the watch compares that end with the clock on its passes and leaves the list after it
 * expires its item or is stopped. The tests move time with Step and count frames to place an end
 * exactly. Results are read from the list of watches, the item's IsExpired flag and the log lines.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "packages/liveops/Expiration/LastingCreativeContainerExpiration.h"
#include "tests/packages/liveops/CreativeContainers/LastingCreativeFixture.h"
#include "tests/packages/liveops/LiveOpsTest.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

constexpr auto Frame = 250ms;
// The id follows as plain text and Lines matches substrings, so the line for id 10 would also
// count for id 1; the bare prefix counts every id.
const std::string RemovedLine = "[SVDLiveOps][LastingCreative] Lasting creative expiration removed. Id: ";
const std::string ExpiredLine = "[SVDLiveOps][LastingCreative] Expirable item expired. LastingCreative ";

// A lasting-creative container with its expiry on the fake clock (frames of 250 ms), and
// helpers that deliver a whole set and count the engine log lines.
struct ExpirationTest : LiveOpsTest {
    Engine::DateTime start = Engine::DateTime::FromUnixTimeSeconds(1'800'000'000);
    std::shared_ptr<LastingCreativeContainer> container = std::make_shared<LastingCreativeContainer>();
    // Takes the container by reference and must exist before a set is delivered, so it's declared
    // after container and destroyed before it.
    LastingCreativeContainerExpiration expiration{*container, std::make_shared<LiveOpsTime>(), logger};

    ExpirationTest() { clock->SetUtcNow(start); }

    // Hands over the whole set first, then an icon and a creative for each model, and returns
    // these parts so that a test can close them.
    std::vector<LastingParts> Deliver(const std::vector<std::shared_ptr<LastingCreativeModel>>& models) {
        container->EnqueueLastingCreatives(ListOf(models));
        std::vector<LastingParts> parts;
        for (const auto& model : models) {
            parts.push_back(PartsOf(model));
            container->EnqueueCreative(parts.back().icon);
            container->EnqueueCreative(parts.back().creative);
        }
        return parts;
    }
    std::shared_ptr<LastingCreativeModel> EndingIn(std::int64_t id, Engine::TimeSpan span) {
        // Counted from start, not from the current clock, so the span is the time left only before
        // the first Step; a negative span is an end already past.
        return FixtureLastingModel(id, false, start + span);
    }
    // Looks in the current set, so after a second Deliver the same index means another item.
    LastingCreative& Lasting(std::size_t index) { return *container->LastingCreatives()->at(index); }
    int Lines(const std::string& text) {
        int count = 0;
        for (const auto& entry : log->Entries())
            if (entry.message.find(text) != std::string::npos) ++count;
        return count;
    }
    void Step(int frames) { driver.Step(frames, Frame); }
};

TEST_F(ExpirationTest, AnEndOneSecondAheadExpiresOnTheFirstFrameAfterThatSecondOnce) {
    Deliver({EndingIn(5, Engine::TimeSpan::FromSeconds(1))});
    int expired = 0;
    auto connection = Lasting(0).Expired.Connect([&](LastingCreative&) { ++expired; });
    EXPECT_TRUE(logger->Has("[SVDLiveOps][LastingCreative][Expiration] New lasting creative expiration added. Id: 5, ValidTo: "));
    ASSERT_EQ(expiration.LastingCreativeExpirations().size(), 1u);

    Step(4); // exactly at the end: not yet past it
    EXPECT_FALSE(Lasting(0).IsExpired());
    // The fifth frame brings the clock to 1.25 s, the first value beyond the end.
    Step(1);
    EXPECT_TRUE(Lasting(0).IsExpired());
    EXPECT_EQ(expired, 1);
    EXPECT_EQ(Lines(ExpiredLine + "5."), 1);
    EXPECT_EQ(Lines(RemovedLine + "5"), 1);
    EXPECT_TRUE(expiration.LastingCreativeExpirations().empty());
    Step(8);
    EXPECT_EQ(expired, 1);
}

TEST_F(ExpirationTest, APastEndExpiresWhileTheSetIsPreparedAndNoEndGivesNoWatch) {
    // Id 6 ended a second ago and expires within Deliver; id 7 has no end and is merely logged.
    Deliver({EndingIn(6, -Engine::TimeSpan::FromSeconds(1)), FixtureLastingModel(7)});
    EXPECT_TRUE(Lasting(0).IsExpired()); // before any frame
    EXPECT_FALSE(Lasting(1).IsExpired());
    EXPECT_EQ(Lines(RemovedLine + "6"), 1);
    EXPECT_EQ(Lines("[SVDLiveOps][LastingCreative][Expiration] Lasting creative received with default valid to. Id: 7"), 1);
    EXPECT_TRUE(expiration.LastingCreativeExpirations().empty());
    Step(4);
    EXPECT_FALSE(Lasting(1).IsExpired());
}

TEST_F(ExpirationTest, ASecondSetStopsTheFirstSetsWatchesAFrameLaterAndStartsItsOwnAtOnce) {
    const auto firstSet = Deliver({EndingIn(1, Engine::TimeSpan::FromSeconds(1)), EndingIn(2, Engine::TimeSpan::FromSeconds(1))});
    const auto oldWatches = expiration.LastingCreativeExpirations();
    auto& oldLasting = *container->LastingCreatives()->at(0);
    // Keeps the first item alive after the container has replaced its set, so oldLasting stays
    // valid.
    const auto keepOld = container->LastingCreatives()->at(0);

    Deliver({EndingIn(3, Engine::TimeSpan::FromSeconds(1))});
    EXPECT_EQ(expiration.LastingCreativeExpirations().size(), 3u); // the old ones leave on their next pass
    EXPECT_EQ(Lines(RemovedLine), 0);
    Step(1);
    EXPECT_EQ(Lines(RemovedLine + "1"), 1);
    EXPECT_EQ(Lines(RemovedLine + "2"), 1);
    ASSERT_EQ(expiration.LastingCreativeExpirations().size(), 1u);
    EXPECT_EQ(expiration.LastingCreativeExpirations()[0]->Expirable(), container->LastingCreatives()->at(0));

    // Five frames in all make 1.25 s, so the old items would have expired too had their watches
    // gone on.
    Step(4);
    EXPECT_TRUE(Lasting(0).IsExpired());
    EXPECT_FALSE(oldLasting.IsExpired()); // stopped, never expired
    for (const auto& watch : oldWatches) EXPECT_TRUE(watch->IsReleased());
}

TEST_F(ExpirationTest, ClosingTheOfferPopupEndsItsWatchWithoutExpiring) {
    const auto parts = Deliver({EndingIn(8, Engine::TimeSpan::FromSeconds(1))});
    // Held here so that the item can still be asked after its popup has closed.
    auto lasting = container->LastingCreatives()->at(0);
    parts[0].creative->Close();
    Step(1);
    EXPECT_TRUE(expiration.LastingCreativeExpirations().empty());
    EXPECT_EQ(Lines(RemovedLine + "8"), 1);
    // Goes on to 2.25 s, well past the end at 1 s.
    Step(8);
    EXPECT_FALSE(lasting->IsExpired());
}

TEST_F(ExpirationTest, ACreativeClosedAfterItsWatchExpiredInTheFirstPassCallsNothingReleased) {
    const auto parts = Deliver({EndingIn(9, -Engine::TimeSpan::FromSeconds(5))});
    ASSERT_TRUE(Lasting(0).IsExpired());
    // The released watch left no handler behind on any of the three creatives.
    EXPECT_EQ(parts[0].creative->Closed.ListenerCount(), 0u);
    EXPECT_EQ(parts[0].icon->Closed.ListenerCount(), 0u);
    parts[0].creative->Close();
    parts[0].icon->Close();
    Step(2);
    EXPECT_EQ(Lines(RemovedLine + "9"), 1);

    // A watch kept alive after it expired in its first pass: a later close reaches nothing.
    const auto model = EndingIn(10, -Engine::TimeSpan::FromSeconds(5));
    auto lasting = std::make_shared<LastingCreative>(model);
    const auto own = PartsOf(model);
    lasting->SetCreative(own.creative);
    lasting->SetIcon(own.icon);
    const auto watch = Expiration::Start(lasting, std::make_shared<LiveOpsTime>());
    // The watch is released before Start returns, so the handler connected below could hear
    // nothing but a second release.
    ASSERT_TRUE(watch->IsReleased());
    EXPECT_EQ(own.creative->Closed.ListenerCount(), 0u);
    int released = 0;
    auto connection = watch->Released.Connect([&](Expiration&) { ++released; });
    own.creative->Close();
    watch->Stop();
    Step(2);
    EXPECT_EQ(released, 0);
}

TEST_F(ExpirationTest, AStoppedWatchReleasesOnceOnItsNextPass) {
    // The end is 30 s off, far beyond the three frames run here, so only Stop can cause the
    // release.
    auto lasting = std::make_shared<LastingCreative>(EndingIn(4, Engine::TimeSpan::FromSeconds(30)));
    const auto watch = Expiration::Start(lasting, std::make_shared<LiveOpsTime>());
    int released = 0;
    auto connection = watch->Released.Connect([&](Expiration&) { ++released; });
    // Stop doesn't release at once; the release comes with the following frame.
    watch->Stop();
    EXPECT_EQ(released, 0);
    Step(1);
    EXPECT_EQ(released, 1);
    watch->Stop();
    Step(2);
    EXPECT_EQ(released, 1);
    EXPECT_FALSE(lasting->IsExpired());
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
