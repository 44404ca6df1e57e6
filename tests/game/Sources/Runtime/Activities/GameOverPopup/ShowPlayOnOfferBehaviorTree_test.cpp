/*
 * Checks when the play-on offers appear and what is built for them, with a catalogue fetch that
 * the test answers by hand. Show() ticks the tree in 10 ms steps of game time and answers the
 * fetch at a chosen moment, so a reply can fall before or after the tree's time limit. The tree
 * reads the offers from the shop state that the fetch fills, and makes cards and dots from
 * templates. The tests then read the result back from the children of the two rows and from the
 * pager's page count.
 */
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/packages/liveops/ShopItems.h"
#include "engine/Di/DiContainer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "game/Sources/Runtime/Activities/GameOverPopup/ShowPlayOnOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/InitBundleItemCommand.h"
#include "game/Sources/Runtime/Activities/Shared/Shop/ShopCardLooks.h"
#include "tests/game/Sources/Runtime/System/SDK/PlatformNodesTest.h"

namespace Client::Runtime::Testing {
namespace {

using BehaviorTree::NodeStatus;
using SolVendar::LiveOpsSdk::Shop;
using SolVendar::LiveOpsSdk::ShopItem;

// A catalogue fetch the test answers: after `answerAfterMs` of game time it stores `next` and
// ends.
struct ScriptedFetch final : Commands::IAsyncCommand<> {
    std::shared_ptr<ShopState> shop;
    std::shared_ptr<const Shop> next;
    int calls = 0;
    // Holds a value from Execute until the fetch is answered or abandoned; an empty one makes both
    // of those calls harmless.
    std::optional<Engine::TaskCompletionSource<void>> pending;
    Engine::Task<> Execute(Engine::CancellationToken) override {
        ++calls;
        pending.emplace();
        return pending->Task();
    }
    void Answer() {
        if (!pending) return;
        // The catalogue is stored before the task completes, so whoever waits on the fetch finds
        // the new catalogue when it resumes.
        shop->SetValue(next);
        pending->SetResult();
        pending.reset();
    }
    // A fetch nobody answers ends cancelled, so its waiter does not outlive the test.
    void Abandon() {
        if (pending) pending->TrySetCanceled();
        pending.reset();
    }
};

// The play-on section comes into being with its first item, so a count of 0 gives a catalogue
// without that section, not one with an empty section. The coins section is there in both cases
// and must never turn into offers.
std::shared_ptr<const Shop> Catalogue(int playOnItems) {
    auto shop = std::make_shared<Shop>();
    shop->Sections["coins"].Items.push_back(SolVendar::LiveOpsSdk::Testing::StoreItem("coins_1", "store.coins_1", 0.99f));
    for (int i = 0; i < playOnItems; ++i)
        shop->Sections["play_on"].Items.push_back(SolVendar::LiveOpsSdk::Testing::StoreItem("play_on_" + std::to_string(i), "store.play_on", 1.99f));
    return shop;
}

// The popup's offers as GameOverPopup::Build wires them: the cards in a pager's content, the
// dots in a row, the two commands and the tree; cards are copies of a bundle-card template
// made by the play-on factory.
struct PlayOnOffersTest : PlatformNodesTest {
    std::shared_ptr<ShopState> shop = std::make_shared<ShopState>();
    std::shared_ptr<ScriptedFetch> fetch = std::make_shared<ScriptedFetch>();
    Engine::DiContainer container;
    // Declaration order matters here: children name their parents, and the pager and the tree are
    // components of objects created above them.
    Engine::GameObject& root = Engine::GameObject::Create<Engine::RectTransform>("Offers");
    Engine::GameObject& view = Engine::GameObject::Create<Engine::RectTransform>("Bundles", &root.GetTransform());
    Engine::GameObject& cards = Engine::GameObject::Create<Engine::RectTransform>("Content", &view.GetTransform());
    Engine::GameObject& dots = Engine::GameObject::Create<Engine::RectTransform>("BundlesDots", &root.GetTransform());
    Engine::GameObject& dot = Engine::GameObject::Create<Engine::RectTransform>("BundlesDot", &root.GetTransform());
    Engine::GameObject& templates = Engine::GameObject::Create("Templates", &root.GetTransform());
    BundleScrollSnap& pager = view.AddComponent<BundleScrollSnap>();
    ShowPlayOnOfferBehaviorTree& tree = root.AddComponent<ShowPlayOnOfferBehaviorTree>();

    PlayOnOffersTest() {
        fetch->shop = shop;
        dynamic_cast<Engine::RectTransform&>(view.GetTransform()).SetSizeDelta({900, 300});
        auto& scroll = view.AddComponent<Engine::ScrollRect>();
        scroll.SetVertical(false);
        auto& content = dynamic_cast<Engine::RectTransform&>(cards.GetTransform());
        content.SetAnchorMin({0, 0.5f});
        content.SetAnchorMax({0, 0.5f});
        content.SetPivot({0, 0.5f});
        scroll.SetContent(Engine::Ref<Engine::RectTransform>(&content));
        pager.m_scrollRect = Engine::Ref<Engine::ScrollRect>(&scroll);
        pager.m_contentTransform = Engine::Ref<Engine::Transform>(&content);
        pager.m_dotsParent = Engine::Ref<Engine::Transform>(&dots.GetTransform());
        // The template is inactive, so a copy stays inactive until the tree switches it on. Dots()
        // reports such an untouched copy as "-".
        dot.SetActive(false);
        auto& dotView = dot.AddComponent<BundleItemDotView>();
        dotView.m_active = Engine::Ref<Engine::GameObject>(&Engine::GameObject::Create("Active", &dot.GetTransform()));
        dotView.m_passive = Engine::Ref<Engine::GameObject>(&Engine::GameObject::Create("Passive", &dot.GetTransform()));
        auto& destroy = root.AddComponent<DestroyPreviousPlayOnOffersCommand>();
        destroy.m_bundlesTransform = Engine::Ref<Engine::Transform>(&content);
        destroy.m_dotsTransform = Engine::Ref<Engine::Transform>(&dots.GetTransform());
        auto& init = root.AddComponent<InitOffersScrollSnapCommand>();
        init.m_scrollSnap = Engine::Ref<BundleScrollSnap>(&pager);
        tree.m_bundlesTransform = Engine::Ref<Engine::Transform>(&content);
        tree.m_bundlesDotsTransform = Engine::Ref<Engine::Transform>(&dots.GetTransform());
        tree.m_bundlesDot = Engine::Ref<BundleItemDotView>(&dotView);
        tree.m_destroyPreviousPlayOnOffersCommand = Engine::Ref<DestroyPreviousPlayOnOffersCommand>(&destroy);
        tree.m_initOffersScrollSnapCommand = Engine::Ref<InitOffersScrollSnapCommand>(&init);
        tree.m_shopState = shop;
        tree.m_fetchCatalogCommand = fetch;
        BundleItemView& card = ShopCardLooks::BundleCard(templates.GetTransform(), "PlayOnOffer", {560, 300});
        tree.m_playOnOfferItemFactory = std::make_shared<PlayOnOfferItemFactory>(container, Engine::Ref<BundleItemView>(&card));
        driver.Step(); // the pager starts
    }
    // Runs before the members and the base fixture are torn down, so a waiting tree is released
    // while its objects still exist.
    ~PlayOnOffersTest() override { fetch->Abandon(); }

    // One showing, the fetch answered after `answerAfterMs` of game time (none: never).
    NodeStatus Show(std::optional<int> answerAfterMs) {
        // The loop gives up after 3000 ms, twice the 1500 ms the tree waits. In each round the
        // frame comes first, then the answer, then the tick, so the tree can see an answer in the
        // same round. If the tree ends earlier, the answer is never given and the fetch stays
        // pending.
        const BehaviorTree::NodePtr node = tree.Execute();
        node->OnStart();
        NodeStatus status = node->Execute();
        for (int ms = 10; ms <= 3000 && status == NodeStatus::Running; ms += 10) {
            driver.Step(1, 10ms);
            if (answerAfterMs && ms == *answerAfterMs) fetch->Answer();
            status = node->Execute();
        }
        node->OnEnd();
        driver.Step(1, 10ms); // the old cards' destruction happens at the end of a frame
        return status;
    }
    // Lists the product ids of active cards in child order. The store id would not do, since all
    // play-on items of Catalogue() share it.
    std::vector<std::string> CardProducts() const {
        std::vector<std::string> products;
        for (int i = 0; i < cards.GetTransform().ChildCount(); ++i) {
            const auto card = cards.GetTransform().GetChild(i).GetGameObject().GetComponent<BundleItemView>();
            if (card && card->GetGameObject().ActiveSelf() && card->InitBundleItemCommand())
                products.push_back(card->InitBundleItemCommand()->m_shopItemState->Value().ProductId);
        }
        return products;
    }
    // Each dot as it is set up: "active", "passive", or "-" when the tree left it as the template is.
    std::vector<std::string> Dots() const {
        std::vector<std::string> seen;
        for (int i = 0; i < dots.GetTransform().ChildCount(); ++i) {
            const auto view = dots.GetTransform().GetChild(i).GetGameObject().GetComponent<BundleItemDotView>();
            if (!view->GetGameObject().ActiveSelf()) seen.push_back("-");
            else seen.push_back(view->m_active->ActiveSelf() && !view->m_passive->ActiveSelf() ? "active" : "passive");
        }
        return seen;
    }
};

TEST_F(PlayOnOffersTest, TheOffersComeFromAFreshCatalogueInTime) {
    struct Case {
        const char* name;
        bool catalogue;
        int playOnItems;
        // No value means the fetch is never answered.
        std::optional<int> answerAfterMs;
        int fetches;
        std::vector<std::string> cards;
        std::vector<std::string> dots;
        int pages;
    };
    const std::vector<Case> cases{
        {"no catalogue yet", false, 3, 100, 0, {}, {}, 0},
        {"a fetch over 1500 ms", true, 3, 1600, 1, {}, {}, 0},
        {"one play-on item", true, 1, 100, 1, {"play_on_0"}, {"-"}, 1},
        {"three play-on items", true, 3, 100, 1, {"play_on_0", "play_on_1", "play_on_2"}, {"active", "passive", "passive"}, 3},
        {"no play-on section", true, 0, 100, 1, {}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One fixture serves the whole table, so the call count and any fetch left over from the
        // row before are cleared first. The 1600 ms row leaves one behind, because the tree stops
        // waiting at 1500 ms.
        fetch->calls = 0;
        fetch->Abandon();
        // The stored catalogue has no play-on items, so any card must come from the fetched one.
        // With none stored, the tree is expected not to fetch at all, hence 0 calls in the first
        // row.
        shop->SetValue(c.catalogue ? Catalogue(0) : nullptr);
        fetch->next = Catalogue(c.playOnItems);
        Show(c.answerAfterMs);
        EXPECT_EQ(fetch->calls, c.fetches);
        EXPECT_EQ(CardProducts(), c.cards);
        // A single offer leaves its dot as the template is, since there is nothing to page
        // through; with three, the first is active and the others passive.
        EXPECT_EQ(Dots(), c.dots);
        // Rows without offers leave the page count unchecked.
        if (c.pages > 0) {
            EXPECT_EQ(pager.TotalPages(), c.pages) << "the pager is set up over the new cards only";
        }
    }
}

// A late fetch still stores its catalogue; every showing starts from no cards.
TEST_F(PlayOnOffersTest, ALateCatalogueIsKeptAndAShowingRebuildsTheCards) {
    shop->SetValue(Catalogue(0));
    fetch->next = Catalogue(2);
    // Nobody answers, so this showing ends by the tree's own time limit and leaves the fetch
    // pending for the answer below.
    Show(std::nullopt);
    EXPECT_TRUE(CardProducts().empty());
    fetch->Answer(); // after the popup stopped waiting
    // Compares the pointers: the state must hold the very catalogue the fetch delivered.
    EXPECT_EQ(shop->Value(), fetch->next) << "the late catalogue is stored";
    Show(100);
    // A second showing over the first must replace its cards: two offers give 2 children, not 4.
    Show(100);
    EXPECT_EQ(CardProducts(), (std::vector<std::string>{"play_on_0", "play_on_1"}));
    // Counts children directly, because CardProducts() would pass over inactive leftovers.
    EXPECT_EQ(cards.GetTransform().ChildCount(), 2);
    EXPECT_EQ(Dots(), (std::vector<std::string>{"active", "passive"}));
    EXPECT_EQ(pager.TotalPages(), 2);
}

} // namespace
} // namespace Client::Runtime::Testing
