/*
 * Lays the shop scene out from small fixture catalogues and reads the result back from the live
 * scene objects. A test passes a catalogue to LayOut, which publishes it in ShopState, loads the
 * scene and runs the game until the scene is up. The other helpers then search the loaded scene:
 * Groups finds the parent of the groups, Child picks one by name, and Order and Cards turn the
 * hierarchy into lists of names and product ids to compare. They need a loaded scene, and what
 * they return belongs to the current load, so nothing fetched before a further LayOut may be used
 * after it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/Sources/Runtime/Activities/Shared/Shop/BundleItemView.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopItemView.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScene.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "packages/behaviortree-engine/Assets/LoadedScenesState.h"
#include "packages/behaviortree-engine/Assets/SceneAsAssetCommands.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/EndToEndFixture.h"
#include "tests/game/Sources/Runtime/Activities/Shop/ShopFixtures.h"

namespace Client::Runtime::Testing {
namespace {

using namespace ShopFixtures;

// The game's "Activity_Shop" built by its builder in the game's application context, laid out
// from a fixture catalogue when the scene starts (a shop already open is unloaded first).
struct ShopLayoutTest : EndToEndTest {
    // Can be called repeatedly in one test; each call ends with a freshly built scene. It returns
    // void because ASSERT_TRUE can only be used in a void function.
    void LayOut(std::shared_ptr<Shop> catalogue) {
        if (Loaded(ShopScene::Name)) {
            App<BehaviorTree::Engine::Assets::IUnloadSceneAsAssetCommand>()->Execute(ShopScene::Name);
            // Waits for the loader's table as well as for the scene itself: the two need not
            // change in the same step, and a load issued while the table still holds the name
            // would meet the old entry.
            const auto table = App<BehaviorTree::Engine::Assets::LoadedScenesState>();
            ASSERT_TRUE(RunUntil([&] { return !Loaded(ShopScene::Name) && !table->Contains(ShopScene::Name); }, 50));
        }
        // The catalogue has to be in place before the load is issued, because the layout is made
        // from it as the scene starts.
        App<ShopState>()->SetValue(std::move(catalogue));
        App<BehaviorTree::Engine::Assets::ILoadSceneAsAssetCommand>()->Execute(ShopScene::Name);
        ASSERT_TRUE(RunUntil([&] { return Loaded(ShopScene::Name); }, 50));
        // The predicate is never true, so this uses up its whole budget of 5 and gives the layout
        // time to finish after the scene counts as loaded. The result is false by design and is
        // ignored.
        RunUntil([] { return false; }, 5);
    }
    Engine::Transform& Groups() {
        for (const auto& root : Scenes().GetSceneByName(ShopScene::Name).GetRootGameObjects())
            for (const auto& view : root->GetComponentsInChildren<Engine::Transform>(true))
                if (view->GetGameObject().Name() == ShopScene::GroupsName) return *view;
        throw Engine::InvalidOperationError("the shop has no groups");
    }
    // Looks at direct children only, and throws with the name when there is none, so a renamed
    // group ends the test with a clear message instead of a bad reference.
    Engine::Transform& Child(const std::string& name) {
        Engine::Transform& groups = Groups();
        for (int i = 0; i < groups.ChildCount(); ++i)
            if (groups.GetChild(i).GetGameObject().Name() == name) return groups.GetChild(i);
        throw Engine::InvalidOperationError("no group " + name);
    }
    // The movable groups in sibling order.
    std::vector<std::string> Order() {
        // The parent also holds children that are not movable, such as the no-ads card, the dots
        // and the vertical list. They are dropped here, so expected orders list just the four
        // movable groups wherever the others stand.
        std::vector<std::string> names;
        Engine::Transform& groups = Groups();
        for (int i = 0; i < groups.ChildCount(); ++i) {
            const std::string& name = groups.GetChild(i).GetGameObject().Name();
            for (const char* movable : {ShopScene::CoinsName, ShopScene::PowerupsName, ShopScene::LivesName, ShopScene::HorizontalBundlesName})
                if (name == movable) names.push_back(name);
        }
        return names;
    }
    // The item its fill wrote into the card's state; empty before a fill.
    static std::string FilledItem(const Engine::GameObject& card) {
        // A card without the state and a card whose state was not filled both give an empty
        // string, so callers need no separate null check.
        const auto state = card.GetComponentInChildren<ShopItemState>(true);
        return state ? state->Value().ProductId : std::string();
    }
    // The product ids on the filled cards of a group (the pages of its pager included), in
    // sibling order.
    std::vector<std::string> Cards(const std::string& group) {
        std::vector<std::string> ids;
        // A lambda cannot name itself, so it gets itself as the first argument in order to
        // recurse.
        const auto visit = [&](const auto& self, Engine::Transform& at) -> void {
            for (int i = 0; i < at.ChildCount(); ++i) {
                Engine::GameObject& child = at.GetChild(i).GetGameObject();
                // The walk stops at a card and does not look inside it; anything else is treated
                // as a container, which is how cards on a pager's pages are reached. Cards with an
                // empty id are left out of the list.
                if (child.GetComponent<ShopItemView>() || child.GetComponent<BundleItemView>()) {
                    if (std::string id = FilledItem(child); !id.empty()) ids.push_back(std::move(id));
                } else {
                    self(self, child.GetTransform());
                }
            }
        };
        visit(visit, Child(group));
        return ids;
    }
    // Takes warnings from any source, not just the shop, so comparing the whole list also proves
    // that nothing else warned.
    std::vector<std::string> Warnings() {
        std::vector<std::string> lines;
        for (const auto& entry : log->Entries())
            if (entry.level == Engine::LogLevel::Warning) lines.push_back(entry.message);
        return lines;
    }
};

// The sibling order as long as no section has moved a group. Expected orders below are worked out
// from it, and it doubles as the list of movable groups.
const std::vector<std::string> FirstOrder{ShopScene::CoinsName, ShopScene::PowerupsName, ShopScene::LivesName,
                                          ShopScene::HorizontalBundlesName};

// Each section's first item moves its group to the end: the groups follow the catalogue's
// sections, also when their keys would sort the other way; a bundle-led section moves the
// bundles while its coins cards still go to the coins group.
TEST_F(ShopLayoutTest, TheGroupsFollowTheSectionsInTheCatalogueOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<std::string, std::vector<ShopItem>>> sections;
        std::vector<std::string> order;
    };
    // Traced for the first case, starting from coins, power-ups, lives, bundles: the bundles
    // section moves the bundles to the end, where they already are; the coins section gives
    // power-ups, lives, bundles, coins; the powerups section gives lives, bundles, coins,
    // power-ups. In the last case the empty section has no first item and so moves nothing.
    const std::vector<Case> cases = {
        {"bundles, coins, power-ups",
         {{"bundles", {Item("starter", {"coins", "powerup_move"})}}, {"coins", {Item("coins_s", {"coins"})}},
          {"powerups", {Item("move_3", {"powerup_move"})}}},
         {ShopScene::LivesName, ShopScene::HorizontalBundlesName, ShopScene::CoinsName, ShopScene::PowerupsName}},
        {"keys that sort the other way", {{"zeta", {Item("coins_s", {"coins"})}}, {"alpha", {Item("erase_1", {"powerup_erase"})}}},
         {ShopScene::LivesName, ShopScene::HorizontalBundlesName, ShopScene::CoinsName, ShopScene::PowerupsName}},
        {"lives, then an empty section", {{"lives", {Item("lives_1h", {"infinite_lives"})}}, {"empty", {}}},
         {ShopScene::CoinsName, ShopScene::PowerupsName, ShopScene::HorizontalBundlesName, ShopScene::LivesName}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloads the scene for each case, so the moves start from the first order again and not
        // from where the previous case left the groups.
        LayOut(Catalogue(c.sections));
        EXPECT_EQ(Order(), c.order);
    }
}

// Only the first item of a section counts for the order. The bundle "starter" sends the bundles to
// the end, the two coins items behind it leave the coins group where it is, and the powerups
// section then goes last: coins, lives, bundles, power-ups.
TEST_F(ShopLayoutTest, ABundleLedSectionMovesTheBundlesAndItsCoinsGoToTheCoinsGroup) {
    LayOut(Catalogue({{"offers", {Item("starter", {"coins", "powerup_move"}), Item("coins_s", {"coins"}), Item("coins_m", {"coins"})}},
                      {"powerups", {Item("move_3", {"powerup_move"})}}}));
    EXPECT_EQ(Order(), (std::vector<std::string>{ShopScene::CoinsName, ShopScene::LivesName, ShopScene::HorizontalBundlesName,
                                                 ShopScene::PowerupsName}));
    EXPECT_EQ(Cards(ShopScene::HorizontalBundlesName), std::vector<std::string>{"starter"});
    EXPECT_EQ(Cards(ShopScene::CoinsName), (std::vector<std::string>{"coins_s", "coins_m"}));
    EXPECT_EQ(Cards(ShopScene::PowerupsName), std::vector<std::string>{"move_3"});
    EXPECT_TRUE(Child(ShopScene::HorizontalBundlesName).GetGameObject().ActiveSelf());
    EXPECT_FALSE(Child(ShopScene::VerticalBundlesName).GetGameObject().ActiveSelf());
}

// Play-on items get no card whatever their type; a "vertical_bundle" section's bundles go to
// the vertical list.
TEST_F(ShopLayoutTest, PlayOnItemsAreLeftOutAndVerticalBundlesGoToTheirList) {
    LayOut(Catalogue({{"play_on", {Item("play_on_1", {"coins", "powerup_move"}), Item("coins_p", {"coins"})}},
                      {"vertical_bundle", {Item("mega", {"coins", "infinite_lives"})}}}));
    // Both play-on items would otherwise have a place, "coins_p" as a single coins item and
    // "play_on_1" as a bundle of two types.
    EXPECT_TRUE(Cards(ShopScene::CoinsName).empty());
    EXPECT_TRUE(Cards(ShopScene::HorizontalBundlesName).empty());
    EXPECT_EQ(Cards(ShopScene::VerticalBundlesName), std::vector<std::string>{"mega"});
    EXPECT_TRUE(Child(ShopScene::VerticalBundlesName).GetGameObject().ActiveSelf());
    // The bundles group is last to begin with, so moving it to the end gives the first order
    // again.
    EXPECT_EQ(Order(), FirstOrder) << "play_on's bundle still leads the group order";
}

TEST_F(ShopLayoutTest, TheNoAdsItemFillsTheFixedCardOnlyWithoutAnAdFreePeriod) {
    // The order of the two rounds matters: the ad-free period given in the second stays in the
    // profile, so the round without one has to come first.
    for (const bool adFree : {false, true}) {
        SCOPED_TRACE(adFree);
        if (adFree) App<PlayerProfile>()->UpdateNoAds(7);
        LayOut(Catalogue({{"noads", {Item("no_ads", {"noads"})}}}));
        Engine::GameObject& card = Child(ShopScene::NoAdsItemName).GetGameObject();
        EXPECT_EQ(card.ActiveSelf(), !adFree);
        // The card is a fixed part of the scene, so its view is there in both rounds; what differs
        // is whether it is active and filled.
        ASSERT_TRUE(card.GetComponent<ShopItemView>());
        EXPECT_EQ(FilledItem(card).empty(), adFree);
    }
}

// n horizontal bundles: n dots, the first the current page.
TEST_F(ShopLayoutTest, ThreeHorizontalBundlesGetThreeDotsTheFirstCurrent) {
    // "b3" has no contents at all. An item with none counts as a bundle just as one with several
    // does, so it gets a page and a dot too.
    LayOut(Catalogue({{"bundles", {Item("b1", {"coins", "powerup_move"}), Item("b2", {"coins", "powerup_erase"}), Item("b3", {})}}}));
    EXPECT_EQ(Cards(ShopScene::HorizontalBundlesName), (std::vector<std::string>{"b1", "b2", "b3"}));
    Engine::Transform& dots = Child(ShopScene::DotsName);
    // Asserted rather than expected, because the loop below reads children 0 to 2.
    ASSERT_EQ(dots.ChildCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const auto view = dots.GetChild(i).GetGameObject().GetComponent<BundleItemDotView>();
        ASSERT_TRUE(view);
        EXPECT_TRUE(view->GetGameObject().ActiveSelf());
        EXPECT_EQ(view->m_active->ActiveSelf(), i == 0);
        EXPECT_EQ(view->m_passive->ActiveSelf(), i != 0);
    }
}

TEST_F(ShopLayoutTest, NoCatalogueCreatesNothing) {
    LayOut(nullptr);
    // Looks for the card views themselves instead of calling Cards, which would pass over a card
    // that was created but not filled.
    for (const std::string& group : FirstOrder) {
        const Engine::GameObject& at = Child(group).GetGameObject();
        EXPECT_TRUE(at.GetComponentsInChildren<ShopItemView>(true).empty() && at.GetComponentsInChildren<BundleItemView>(true).empty())
            << group;
    }
    EXPECT_EQ(Child(ShopScene::DotsName).ChildCount(), 0);
    EXPECT_EQ(Order(), FirstOrder);
    EXPECT_TRUE(Warnings().empty());
}

// A single item of a type no card serves is skipped with a warning naming it; the rest of its
// section is laid out.
TEST_F(ShopLayoutTest, AnItemOfAnUnknownTypeIsSkippedWithAWarning) {
    // The unknown item stands between two coins items, so finding "coins_m" shows that skipping it
    // does not end the section.
    LayOut(Catalogue({{"coins", {Item("coins_s", {"coins"}), Item("hat", {"golden_hat"}), Item("coins_m", {"coins"})}}}));
    EXPECT_EQ(Cards(ShopScene::CoinsName), (std::vector<std::string>{"coins_s", "coins_m"}));
    EXPECT_EQ(Warnings(), std::vector<std::string>{"The shop has no card for the item 'hat' of type 'golden_hat'; it is left out."});
}

} // namespace
} // namespace Client::Runtime::Testing
