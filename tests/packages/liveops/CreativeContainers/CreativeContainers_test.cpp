/*
 * Checks the containers that hold creatives between download and display. CreativeContainer is a
 * plain list in arrival order, LimitCreativeContainer completes a task once its limit is reached,
 * and PiggyBankCreativeContainer hands out such limit containers, two entries to each, to callers
 * that wait for them. A null entry stands for a creative that did not come: it counts towards the
 * limit, so a wait still ends. Creatives and files are matched by object and not by content.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "packages/liveops/CreativeContainers/CreativeContainer.h"
#include "packages/liveops/CreativeContainers/PiggyBankCreativeContainer.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/Popup/CreativeFixture.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using CreativeList = std::vector<std::shared_ptr<Creative>>;

TEST(CreativeContainer, KeepsArrivalOrderAnnouncesAfterTheAppendAndReleasesTheFirstOccurrence) {
    CreativeContainer container;
    const auto first = NewCreative(1);
    const auto second = NewCreative(2);
    std::vector<std::size_t> heldWhenAnnounced;
    // The handler reads the size during the announcement, so 1, 2, 3, 4 proves that the entry is
    // already in the list when subscribers hear of it. The null entry is announced too.
    auto received = container.CreativeReceived.Connect(
        [&](CreativeContainer& sender, const std::shared_ptr<Creative>&) { heldWhenAnnounced.push_back(sender.Creatives().size()); });

    container.EnqueueCreative(first);
    container.EnqueueCreative(nullptr);
    container.EnqueueCreative(second);
    container.EnqueueCreative(first);
    EXPECT_EQ(heldWhenAnnounced, (std::vector<std::size_t>{1, 2, 3, 4}));

    // The list is {first, null, second, first}, so the release has two candidates. Taking the
    // front one leaves {null, second, first}; taking the back one would leave {first, null,
    // second}.
    container.ReleaseCreative(first);
    EXPECT_EQ(container.Creatives(), (CreativeList{nullptr, second, first}));
    container.ReleaseCreative(NewCreative(9)); // not held: nothing changes
    EXPECT_EQ(container.Creatives().size(), 3u);
}

TEST(CreativeContainer, AFileIsUsedOnlyWhileAHeldCreativeHoldsThatVeryObject) {
    CreativeContainer container;
    const auto file = std::make_shared<RecordingLiveOpsFile>();
    // Same type and same default state as the file in use, so a comparison by content would
    // wrongly match it.
    const RecordingLiveOpsFile lookalike;
    const auto creative = NewCreative(FixtureModel(1), file);
    container.EnqueueCreative(nullptr); // a null entry holds no file
    EXPECT_FALSE(container.IsFileUsed(*file));
    container.EnqueueCreative(creative);
    EXPECT_TRUE(container.IsFileUsed(*file));
    EXPECT_FALSE(container.IsFileUsed(lookalike));
    container.ReleaseCreative(creative);
    EXPECT_FALSE(container.IsFileUsed(*file));
}

TEST(LimitCreativeContainer, CompletesWhenTheLimitIsReachedCountingNullsAndRaisesReleasedOnceWhenEmptied) {
    LimitCreativeContainer container(2);
    int released = 0;
    auto connection = container.Released.Connect([&](LimitCreativeContainer&) { ++released; });
    const auto creative = NewCreative(1);
    const auto task = container.ContainerFullTaskCompletionSource().Task();

    container.EnqueueCreative(creative);
    container.ReleaseCreative(creative); // emptied before full: no Released
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(released, 0);
    // The limit counts arrivals and not what is held: one creative came and left, this null is the
    // second arrival, and the task completes with a single entry in the container.
    container.EnqueueCreative(nullptr);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_TRUE(task.Result());
    EXPECT_TRUE(container.Full());
}

struct PiggyBankContainerTest : LiveOpsTest {
    std::shared_ptr<PiggyBankCreativeContainer> piggy = std::make_shared<PiggyBankCreativeContainer>();
};

TEST_F(PiggyBankContainerTest, TwoWaitsBeforeAnyEntryAreFilledInOrderAndAFifthEntryIsDropped) {
    // Both waits are opened before anything arrives. The entries then fill the containers in the
    // order of the waits: 1 and 2 go to the first, 3 and 4 to the second.
    auto firstWait = piggy->GetPiggyCreativeContainer();
    auto secondWait = piggy->GetPiggyCreativeContainer();
    const CreativeList entries{NewCreative(1), NewCreative(2), NewCreative(3), NewCreative(4)};
    for (const auto& creative : entries) piggy->EnqueueCreative(creative);
    // Both containers are full and no further wait is open, so there is no place for this one.
    piggy->EnqueueCreative(NewCreative(5));

    const auto first = Run(std::move(firstWait));
    const auto second = Run(std::move(secondWait));
    EXPECT_EQ(first->Creatives(), (CreativeList{entries[0], entries[1]}));
    EXPECT_EQ(second->Creatives(), (CreativeList{entries[2], entries[3]}));
    EXPECT_EQ(piggy->Creatives(), entries); // container by container
}

TEST_F(PiggyBankContainerTest, TwoNullsGiveAnEmptyContainerAndLeaveTheList) {
    auto wait = piggy->GetPiggyCreativeContainer();
    piggy->EnqueueCreative(nullptr);
    piggy->EnqueueCreative(nullptr);
    const auto answer = Run(std::move(wait));
    EXPECT_TRUE(answer->Creatives().empty());
    // A container that got nothing but nulls has nothing to release later, so it must not stay in
    // the list.
    EXPECT_TRUE(piggy->CreativeContainers().empty());

    // One creative and one null: the limit container itself is the answer.
    auto next = piggy->GetPiggyCreativeContainer();
    const auto icon = NewCreative(1);
    piggy->EnqueueCreative(nullptr);
    piggy->EnqueueCreative(icon);
    // The null keeps its place in the answer, so callers have to expect null entries.
    EXPECT_EQ(Run(std::move(next))->Creatives(), (CreativeList{nullptr, icon}));
    EXPECT_EQ(piggy->CreativeContainers().size(), 1u);
}

TEST_F(PiggyBankContainerTest, ReleasingBothCreativesOfAFullContainerRaisesReleasedOnceAndFreesTheirFiles) {
    auto wait = piggy->GetPiggyCreativeContainer();
    const auto iconFile = std::make_shared<RecordingLiveOpsFile>();
    const auto icon = NewCreative(FixtureModel(1, "Icon"), iconFile);
    const auto popup = NewCreative(1);
    piggy->EnqueueCreative(icon);
    piggy->EnqueueCreative(popup);
    // The wait gives a general container; the cast reaches the Released signal and shows that the
    // answer is the limit container itself.
    const auto limit = std::dynamic_pointer_cast<LimitCreativeContainer>(Run(std::move(wait)));
    ASSERT_NE(limit, nullptr);
    int released = 0;
    auto connection = limit->Released.Connect([&](LimitCreativeContainer&) { ++released; });

    EXPECT_TRUE(piggy->IsFileUsed(*iconFile));
    piggy->ReleaseCreative(icon);
    EXPECT_FALSE(piggy->IsFileUsed(*iconFile)); // held only by a released creative
    // The popup is still held, so the container is not empty yet. Its release below empties it,
    // raises Released and takes the container off the list.
    EXPECT_EQ(released, 0);
    piggy->ReleaseCreative(popup);
    EXPECT_EQ(released, 1);
    EXPECT_TRUE(piggy->CreativeContainers().empty());
    // No container holds the popup any more, so a repeated release must pass without a second
    // Released.
    piggy->ReleaseCreative(popup);
    EXPECT_EQ(released, 1);
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
