/*
 * Checks how LastingCreativeContainer assembles lasting creatives from parts that arrive
 * separately. A set of models is enqueued first; the creatives for the offer, the icon and an
 * optional shop follow in no fixed order and are placed by the model object they were made from.
 * Once the parts have arrived or been reported as failed, the container announces Prepared and
 * then Loaded, once for the whole set, leaving out lasting creatives with a failed part. The last
 * test looks at a single LastingCreative without a container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "packages/liveops/CreativeContainers/LastingCreativeContainer.h"
#include "tests/packages/liveops/CreativeContainers/LastingCreativeFixture.h"

namespace SolVendar::LiveOpsSdk::Testing {
namespace {

using CreativeList = std::vector<std::shared_ptr<Creative>>;

// A container with a trace of its announcements ("Prepared 2", "Loaded 2").
struct LastingContainerTest : ::testing::Test {
    // Has to stay above the two connections, whose initialisers subscribe to it. The connections
    // are also destroyed first, before the trace their handlers write to.
    LastingCreativeContainer container;
    std::vector<std::string> trace;
    Engine::Connection prepared = container.LastingCreativesPrepared().Connect(
        [this](ILastingCreativeContainer&, const LastingCreativeList& list) { trace.push_back("Prepared " + std::to_string(list.size())); });
    Engine::Connection loaded = container.LastingCreativesLoaded().Connect(
        [this](ILastingCreativeContainer&, const LastingCreativeList& list) { trace.push_back("Loaded " + std::to_string(list.size())); });
};

TEST_F(LastingContainerTest, AnEmptySetIsPreparedAndLoadedAtOnce) {
    // A null list means that no set was ever enqueued; after an empty set the list exists and has
    // no elements.
    EXPECT_EQ(container.LastingCreatives(), nullptr);
    container.EnqueueCreative(NewCreative(1)); // no set yet: dropped
    EXPECT_TRUE(trace.empty());
    container.EnqueueLastingCreatives({});
    EXPECT_EQ(trace, (std::vector<std::string>{"Prepared 0", "Loaded 0"}));
    ASSERT_NE(container.LastingCreatives(), nullptr);
    EXPECT_TRUE(container.LastingCreatives()->empty());
}

TEST_F(LastingContainerTest, ASetIsLoadedOnceEveryCreativeItsModelsNameHasArrived) {
    const auto plain = FixtureLastingModel(1);
    const auto withShop = FixtureLastingModel(2, true);
    // The set has to be in place before its parts, because a creative that arrives without one is
    // dropped.
    container.EnqueueLastingCreatives(ListOf({plain, withShop}));
    const auto plainParts = PartsOf(plain);
    const auto shopParts = PartsOf(withShop);

    container.EnqueueCreative(plainParts.icon);
    container.EnqueueCreative(plainParts.creative);
    container.EnqueueCreative(shopParts.creative);
    container.EnqueueCreative(shopParts.icon);
    EXPECT_TRUE(container.LastingCreatives()->at(0)->IsLoaded());
    EXPECT_FALSE(container.LastingCreatives()->at(1)->IsLoaded()); // its shop creative is missing
    // The first lasting creative is complete, yet nothing is announced: the announcements are for
    // the set and not for its members.
    EXPECT_TRUE(trace.empty());

    container.EnqueueCreative(shopParts.shop);
    EXPECT_EQ(trace, (std::vector<std::string>{"Prepared 2", "Loaded 2"}));
    // The order is creative, icon, shop within each lasting creative, not arrival order: the plain
    // icon came in before its creative but stands after it.
    EXPECT_EQ(container.Creatives(), (CreativeList{plainParts.creative, plainParts.icon, shopParts.creative, shopParts.icon, shopParts.shop}));
    EXPECT_EQ(container.LastingCreatives()->at(1)->ShopCreative(), shopParts.shop);
}

TEST_F(LastingContainerTest, AFailedPartEndsItsLastingCreativeWhichIsLeftOutOnceEveryPartEnded) {
    const auto plain = FixtureLastingModel(1);
    const auto withShop = FixtureLastingModel(2, true);
    container.EnqueueLastingCreatives(ListOf({plain, withShop}));
    const auto plainParts = PartsOf(plain);
    const auto shopParts = PartsOf(withShop);
    const auto stranger = FixtureLastingModel(1); // same id, other model objects

    // This report must be ignored. Were it matched by id 1, the plain icon would count as ended,
    // and the set would be announced as soon as the plain creative arrives, one step too early.
    container.ReportFailedCreative(stranger->IconCreativeModel);
    container.ReportFailedCreative(withShop->ShopCreativeModel.value());
    container.EnqueueCreative(shopParts.creative);
    container.EnqueueCreative(shopParts.icon);
    container.EnqueueCreative(plainParts.creative);
    EXPECT_TRUE(trace.empty()) << "the plain one's icon has not ended";

    container.EnqueueCreative(plainParts.icon);
    EXPECT_EQ(trace, (std::vector<std::string>{"Prepared 1", "Loaded 1"}));
    ASSERT_EQ(container.LastingCreatives()->size(), 1u);
    EXPECT_EQ(container.LastingCreatives()->at(0)->Id(), 1);
    // The creative and icon that did arrive for the second model are gone along with it, since its
    // shop part failed.
    EXPECT_EQ(container.Creatives(), (CreativeList{plainParts.creative, plainParts.icon}));
}

TEST_F(LastingContainerTest, ACreativeIsPlacedOnlyByTheVeryModelObjectAndAnIdComparedAsANumber) {
    // The id does not fit a signed 32-bit integer, whose largest value is 2147483647; cut to 32
    // bits it would become -1294967296 and no longer match.
    const auto wide = FixtureLastingModel(3'000'000'000);
    container.EnqueueLastingCreatives(ListOf({wide}));
    const auto& lasting = *container.LastingCreatives()->at(0);

    struct Case {
        const char* what;
        std::shared_ptr<Creative> creative;
        bool placed;
    };
    const auto copy = std::make_shared<CreativeModel>(wide->CreativeModel); // same id, another object
    const auto negative = FixtureLastingModel(1);
    negative->CreativeModel.Id = -1;
    const Case cases[] = {
        {"another model object of the right id", NewCreative(copy), false},
        {"a negative creative id", CreativeOver(negative, negative->CreativeModel), false},
        {"the model's own creative, id 3000000000", CreativeOver(wide, wide->CreativeModel), true},
    };
    // The order of the cases matters: the two that must be refused run while the place is still
    // empty, and the accepted one comes last.
    for (const auto& c : cases) {
        container.EnqueueCreative(c.creative);
        EXPECT_EQ(lasting.Creative() == c.creative, c.placed) << c.what;
    }

    // A second placement replaces the first.
    const auto again = CreativeOver(wide, wide->CreativeModel);
    container.EnqueueCreative(again);
    EXPECT_EQ(lasting.Creative(), again);
}

TEST_F(LastingContainerTest, ReleasingTheIconRemovesTheWholeLastingCreativeAndItsFiles) {
    const auto first = FixtureLastingModel(1);
    const auto second = FixtureLastingModel(2);
    container.EnqueueLastingCreatives(ListOf({first, second}));
    const auto iconFile = std::make_shared<RecordingLiveOpsFile>();
    const auto icon = CreativeOver(first, first->IconCreativeModel, iconFile);
    const auto offer = CreativeOver(first, first->CreativeModel);
    container.EnqueueCreative(icon);
    container.EnqueueCreative(offer);
    EXPECT_TRUE(container.IsFileUsed(*iconFile));

    // The set is still incomplete, as no part of the second model has arrived; a release has to
    // work in that state as well.
    container.ReleaseCreative(icon);
    ASSERT_EQ(container.LastingCreatives()->size(), 1u);
    EXPECT_EQ(container.LastingCreatives()->at(0)->Id(), 2);
    EXPECT_FALSE(container.IsFileUsed(*iconFile));
    // The offer was never released by itself. It leaves because its lasting creative was removed
    // as a whole.
    EXPECT_TRUE(container.Creatives().empty());
}

TEST(LastingCreative, IsLoadedTableAndIconClick) {
    struct Case {
        bool modelHasShop, creative, icon, shop, loaded;
    };
    // Creative and icon are needed in both kinds of model. A shop creative is needed when the
    // model names one, so the same two parts load the first row but not the fourth.
    const Case cases[] = {
        {false, true, true, false, true},  {false, true, false, false, false}, {false, false, true, false, false},
        {true, true, true, false, false},  {true, true, true, true, true},
    };
    for (const auto& c : cases) {
        const auto model = FixtureLastingModel(4, c.modelHasShop);
        LastingCreative lasting(model);
        const auto parts = PartsOf(model);
        if (c.creative) lasting.SetCreative(parts.creative);
        if (c.icon) lasting.SetIcon(parts.icon);
        if (c.shop) lasting.SetShopCreative(parts.shop);
        // On failure the four flags are printed as digits, for example 1110 for a model with a
        // shop whose shop creative is missing.
        EXPECT_EQ(lasting.IsLoaded(), c.loaded) << c.modelHasShop << c.creative << c.icon << c.shop;
    }

    LastingCreative lasting(FixtureLastingModel(4));
    int requests = 0;
    auto connection = lasting.CreativeDisplayRequested.Connect([&](LastingCreative&) { ++requests; });
    lasting.TriggerIconClick();
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(lasting.ValidTo(), Engine::DateTime::MinValue()); // no end: the zero date
}

} // namespace
} // namespace SolVendar::LiveOpsSdk::Testing
