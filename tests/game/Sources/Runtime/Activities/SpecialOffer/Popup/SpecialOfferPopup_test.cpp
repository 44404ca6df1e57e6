/*
 * Checks the store parts of an offer popup on a copy made from a template that the fixture wires
 * by hand. Open puts a shop item into a creative, shows it through LiveOpsOfferCreatives and hands
 * over container, ad-break block, end time and store; the fill and countdown trees then write the
 * texts the tests read. Tests address the shown copy by object path, so the names given in the
 * constructor are part of what they rely on. Purchases run against the services inherited from
 * PurchaseTest.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Render/Sprite.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/BuySpecialOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/CloseOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/InitSpecialOfferBehaviorTree.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/PlayOfferAnimation.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Popup/ShowTimerOnCreativeBehaviorTree.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsOfferCreatives.h"
#include "game/Sources/Runtime/System/State/AdBreakSceneLoadingBlocked.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"
#include "packages/liveops/Popup/LiveOpsPopupComponent.h"
#include "packages/liveops/Popup/Offer/LiveOpsOfferContainerPopupComponent.h"
#include "packages/liveops/Popup/PopupElementAuthoring.h"
#include "tests/game/Sources/Runtime/Activities/Shared/Shop/Purchase/PurchaseTest.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/Popup/CreativeFixture.h"

namespace Client::Runtime::Testing {
namespace {

using namespace std::chrono_literals;
using SolVendar::LiveOpsSdk::ElementLayout;
using SolVendar::LiveOpsSdk::ElementLayoutPtr;
using SolVendar::LiveOpsSdk::LiveOpsPopupComponent;
using SolVendar::LiveOpsSdk::OfferContainerLayoutValue;
using SolVendar::LiveOpsSdk::ShopItem;
namespace Fixture = SolVendar::LiveOpsSdk::Testing;

// An offer popup template built as its bundle lays it out: the "offer_container" element with
// SpecialOfferPopupComponent as its part, the fill (two slots), the entrance and countdown
// trees on start runners, the buy and close buttons running their trees, the purchase
// command; shown through LiveOpsOfferCreatives and handed its parts as an opener does.
struct OfferPopupTest : PurchaseTest {
    Engine::GameObject* root = nullptr;
    std::shared_ptr<Fixture::RecordingLiveOpsFile> file = std::make_shared<Fixture::RecordingLiveOpsFile>();
    std::shared_ptr<Fixture::RecordingLogger> liveOpsLogger = std::make_shared<Fixture::RecordingLogger>();
    std::shared_ptr<AdBreakSceneLoadingBlocked> adBreakBlocked = std::make_shared<AdBreakSceneLoadingBlocked>();
    // Both sprites have the same shape but are separate objects, so comparing pointers tells which
    // one the fill chose.
    std::shared_ptr<Engine::Sprite> coinsSprite = Engine::Sprite::CreateRegularPolygon(6, 1.0f);
    std::shared_ptr<Engine::Sprite> livesSprite = Engine::Sprite::CreateRegularPolygon(6, 1.0f);
    LiveOpsOfferCreatives creatives;
    // The popup of the latest Open; Copy, Text and Active all read from it.
    std::shared_ptr<IOfferPopup> shown;

    OfferPopupTest() {
        root = &Engine::GameObject::Create("OfferPopup");
        // Switched off before any part is added, so nothing below it is active in the hierarchy
        // while the references are still being set.
        root->SetActive(false);
        auto& popup = root->AddComponent<LiveOpsPopupComponent>();
        auto& state = root->AddComponent<ShopItemState>();
        auto& purchase = root->AddComponent<MakeOfferPurchaseCommand>();
        auto& fill = root->AddComponent<InitSpecialOfferCommand>();
        // Makes a child with a text label and returns a reference to the label, ready to be stored
        // in a field.
        const auto label = [](const char* name, Engine::Transform& parent) {
            return Engine::Ref<Engine::TextLabel>(&Engine::GameObject::Create(name, &parent).AddComponent<Engine::TextLabel>());
        };
        Engine::GameObject& labelObject = Engine::GameObject::Create("LabelObject", &root->GetTransform());
        // Starts hidden, so a visible label object proves that the fill switched it on.
        labelObject.SetActive(false);
        fill.m_labelObject = Engine::Ref<Engine::GameObject>(&labelObject);
        fill.m_labelText = label("LabelText", labelObject.GetTransform());
        fill.m_nameText = label("Name", root->GetTransform());
        fill.m_costText = label("Cost", root->GetTransform());
        fill.m_costWithDiscountText = label("DiscountedCost", root->GetTransform());
        Engine::GameObject& slots = Engine::GameObject::Create("Slots", &root->GetTransform());
        // Images and count texts are parallel lists: index i of both belongs to Slot i. With two
        // slots, contents from index 2 on have no place to go. The image sits below a Frame, while
        // the count hangs directly under the slot.
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject& slot = Engine::GameObject::Create("Slot" + std::to_string(i), &slots.GetTransform());
            Engine::GameObject& frame = Engine::GameObject::Create("Frame", &slot.GetTransform());
            fill.m_images.push_back(Engine::Ref<Engine::Image>(&Engine::GameObject::Create("Image", &frame.GetTransform()).AddComponent<Engine::Image>()));
            fill.m_countTexts.push_back(label("Count", slot.GetTransform()));
        }
        fill.m_shopItemState = Engine::Ref<ShopItemState>(&state);
        fill.m_coinsSprite = coinsSprite;
        fill.m_livesSprite = livesSprite;

        Engine::GameObject& offerObject = Engine::GameObject::Create("Offer", &root->GetTransform());
        auto& offer = offerObject.AddComponent<SolVendar::LiveOpsSdk::LiveOpsOfferContainerPopupComponent>();
        SolVendar::LiveOpsSdk::PopupTemplate::SetInternalName(offer, "offer");
        // The part shares the object of the offer container and is listed in it; it is the link
        // between the popup handed to the opener and the commands and trees elsewhere in the
        // template.
        auto& part = offerObject.AddComponent<SpecialOfferPopupComponent>();
        offer.OfferContainerComponents = {Engine::Ref<SolVendar::LiveOpsSdk::BaseOfferContainerComponent>(&part)};

        auto& entrance = StartedTree<InitSpecialOfferBehaviorTree>(Engine::GameObject::Create("Entrance", &root->GetTransform()));
        entrance.m_initSpecialOfferCommand = Engine::Ref<InitSpecialOfferCommand>(&fill);
        entrance.m_specialOfferPopupComponent = Engine::Ref<SpecialOfferPopupComponent>(&part);

        Engine::GameObject& timer = Engine::GameObject::Create("Timer", &root->GetTransform());
        // The countdown runs on an object beside Timer, not on it or below it, so hiding Timer
        // does not switch the countdown off.
        auto& countdown = StartedTree<ShowTimerOnCreativeBehaviorTree>(Engine::GameObject::Create("Countdown", &root->GetTransform()));
        countdown.m_timerObject = Engine::Ref<Engine::GameObject>(&timer);
        countdown.m_timerText = label("Time", timer.GetTransform());

        Engine::GameObject& buyObject = Engine::GameObject::Create("BuyButton", &root->GetTransform());
        auto& buy = buyObject.AddComponent<BuySpecialOfferBehaviorTree>();
        buy.m_button = Engine::Ref<Engine::Button>(&buyObject.AddComponent<Engine::Button>());
        // The button takes its item from the same state component that the fill is given, so it
        // buys the item that was filled in.
        buy.m_shopItemState = Engine::Ref<ShopItemState>(&state);
        buy.m_makeOfferPurchaseCommand = Engine::Ref<MakeOfferPurchaseCommand>(&purchase);
        Engine::GameObject& closeObject = Engine::GameObject::Create("Close", &root->GetTransform());
        auto& close = closeObject.AddComponent<CloseOfferBehaviorTree>();
        close.m_button = Engine::Ref<Engine::Button>(&closeObject.AddComponent<Engine::Button>());
        // The view is the root, so closing hides the whole popup. In a copy this reference must
        // point at the copy's own root, which the close test relies on.
        close.m_view = Engine::Ref<Engine::GameObject>(root);

        // These four references are where the opener's setters end up: the container goes to the
        // purchase command, the ad-break block to the close tree, the store to the fill and the
        // end time to the countdown.
        part.m_makeOfferPurchaseCommand = Engine::Ref<MakeOfferPurchaseCommand>(&purchase);
        part.m_closeOfferBehaviorTree = Engine::Ref<CloseOfferBehaviorTree>(&close);
        part.m_initSpecialOfferCommand = Engine::Ref<InitSpecialOfferCommand>(&fill);
        part.m_showTimerOnCreativeBehaviorTree = Engine::Ref<ShowTimerOnCreativeBehaviorTree>(&countdown);
        file->Template = Engine::Ref<LiveOpsPopupComponent>(&popup);

        // The same container is later handed to the popup as its purchase container, so what the
        // purchase resolves must be bound here before Open is called.
        Engine::DiContainer& app = runtime.ApplicationContext();
        app.BindInstance(inApps);
        app.BindInstance(shopState);
        app.BindInstance(profile);
        app.BindInstance(connectionLost);
        app.Bind<ICheckInternetConnectionCommand>().FromInstance(connection);
        app.BindInstance(started);
        app.BindInstance(succeeded);
        app.BindInstance(failed);
    }

    static ShopItem MegaDeal() {
        // The item carries 500 coins and lives for 3,600,000 ms, which is one hour and reads "x1
        // hr". Underscores in the label and the name key become spaces on screen.
        ShopItem item = PurchaseItem("com.game.coins", 4.99f, {{"coins", 500}, {"infinite_lives", 3'600'000}});
        item.Label = "mega_deal";
        item.ItemProduct.DisplayNameKey = "super_starter_pack";
        return item;
    }
    // The copy shown for `item`, then the opener's hand-over: container, block, store, end time.
    void Open(const ShopItem& item, std::shared_ptr<LiveOpsInApps> store, Engine::DateTime end) {
        OfferContainerLayoutValue value;
        // Copies the item into the ShopItem part of the layout value and leaves the fields it adds
        // at their defaults.
        static_cast<ShopItem&>(value) = item;
        auto model = Fixture::FixtureModel(401, "mega_deal_offer");
        // The name "offer" must equal the internal name set on the container in the template.
        model->Layout = std::vector<ElementLayoutPtr>{std::make_shared<ElementLayout<OfferContainerLayoutValue>>("offer_container", "offer", value)};
        SolVendar::LiveOpsSdk::Creative::Services services;
        services.logger = liveOpsLogger;
        auto creative = Fixture::NewCreative(model, file, services);
        Engine::Task<std::shared_ptr<IOfferPopup>> showing = creatives.ShowPopupAsync(creative);
        // The popup is expected at once, without a frame in between. ASSERT macros return from the
        // enclosing function, so Open has to return void.
        ASSERT_TRUE(showing.IsCompleted());
        shown = showing.Result();
        ASSERT_TRUE(shown);
        shown->SetPurchaseContainer(runtime.ApplicationContext());
        shown->SetCloseAdBreakBlock(adBreakBlocked);
        shown->SetTimerTime(end);
        shown->SetInAppStore(std::move(store));
        // Gives the entrance tree time to fill the texts, including the catalogue fetch when the
        // store is not ready, before a test reads them.
        Advance(300ms);
    }
    // The cast is unchecked and rests on LiveOpsOfferCreatives returning a ShownOfferPopup. The
    // result is the shown copy, not the template in root.
    Engine::GameObject& Copy() { return static_cast<ShownOfferPopup&>(*shown).Popup()->GetGameObject(); }
    std::string Text(const std::string& path) {
        // A wrong path comes back as "<missing ...>", so a failed comparison names the object that
        // was not found. An object that is found must carry a TextLabel.
        const Engine::GameObject* object = SolVendar::LiveOpsSdk::PopupObjectBelow(Copy(), path);
        return object ? object->GetComponent<Engine::TextLabel>()->GetText() : "<missing " + path + ">";
    }
    bool Active(const std::string& path) {
        // Reads the object's own flag and not that of its parents. A missing object counts as
        // inactive, so a false result does not show that the path exists.
        const Engine::GameObject* object = SolVendar::LiveOpsSdk::PopupObjectBelow(Copy(), path);
        return object && object->ActiveSelf();
    }
    // A store that is not ready yet: the fill fetches the catalogue before it prices.
    std::shared_ptr<LiveOpsInApps> SlowStore() {
        StoreScript script;
        // Prices come from the same catalogue as the client's, but they can be read only after the
        // fetch.
        script.Ready = false;
        return std::make_shared<LiveOpsInApps>(liveOps, std::make_shared<ScriptedStore>(script, ScriptedStore::CataloguePricesOf(liveOps)),
                                               [](const SolVendar::Rewards::UserReward&) {}, settings.get());
    }
};

TEST_F(OfferPopupTest, TheOpenersPartsReachThePopupsStoreParts) {
    const Engine::DateTime end = Engine::DateTime::UtcNow() + Engine::TimeSpan::FromHours(1);
    Open(MegaDeal(), inApps, end);
    Engine::GameObject& copy = Copy();
    EXPECT_EQ(copy.GetComponent<MakeOfferPurchaseCommand>()->m_container, &runtime.ApplicationContext());
    EXPECT_EQ(copy.GetComponentInChildren<CloseOfferBehaviorTree>()->m_adBreakSceneLoadingBlocked, adBreakBlocked);
    EXPECT_EQ(copy.GetComponent<InitSpecialOfferCommand>()->m_liveOpsInApps, inApps);
    EXPECT_EQ(copy.GetComponentInChildren<ShowTimerOnCreativeBehaviorTree>()->Time()->Value(), end);
    // The template's root is inactive, so the search needs the flag that includes inactive
    // objects; the searches in the active copy do without it.
    EXPECT_NE(file->Template->GetGameObject().GetComponentInChildren<ShowTimerOnCreativeBehaviorTree>(true)->Time()->Value(), end)
        << "the template keeps its own";
}

// The label and names keep their case; coins and lives read with an "x"; the catalogue is
// fetched first when the store is not ready, then the price reads "<ISO> <price>".
TEST_F(OfferPopupTest, TheOfferIsFilledFromItsItem) {
    // An end time of now stands for an offer without a countdown, as in the other tests that do
    // not look at the timer.
    Open(MegaDeal(), SlowStore(), Engine::DateTime::UtcNow());
    EXPECT_TRUE(Active("LabelObject"));
    EXPECT_EQ(Text("LabelObject/LabelText"), "mega deal");
    EXPECT_EQ(Text("Name"), "super starter pack");
    EXPECT_EQ(Text("Slots/Slot0/Count"), "x500");
    EXPECT_EQ(Text("Slots/Slot1/Count"), "x1 hr");
    EXPECT_TRUE(Active("Slots/Slot0"));
    EXPECT_TRUE(Active("Slots/Slot1"));
    const Engine::GameObject* image = SolVendar::LiveOpsSdk::PopupObjectBelow(Copy(), "Slots/Slot0/Frame/Image");
    ASSERT_TRUE(image);
    // Pointer equality shows that slot 0 got the coins sprite and not the identical-looking one
    // for lives.
    EXPECT_EQ(image->GetComponent<Engine::Image>()->GetSprite(), coinsSprite);
    EXPECT_EQ(Copy().GetComponent<ShopItemState>()->Value().ProductId, MegaDeal().ProductId);
    EXPECT_EQ(Text("Cost"), "USD 4.99");
    EXPECT_EQ(Text("DiscountedCost"), "") << "no price cut";
}

TEST_F(OfferPopupTest, ContentsAndPricesOutsideTheUsualCases) {
    // Four contents meet two slots, so indexes 2 and 3 are logged and skipped while the first two
    // are still filled. The store does not know this product id, and the 1.99 on the item is not
    // used in its place: both prices read "N/A".
    ShopItem item = PurchaseItem("com.game.unknown", 1.99f, {{"gems", 7}, {"coins", 1}, {"powerup_erase", 2}, {"noads", 3}});
    item.Label = "none";
    // A price cut makes the discounted price appear as well; without one that text stays empty.
    item.SaleType = SolVendar::LiveOpsSdk::SaleType::PriceCut;
    Open(item, inApps, Engine::DateTime::UtcNow());
    EXPECT_FALSE(Active("LabelObject")) << "\"none\" shows no label";
    EXPECT_EQ(Text("Slots/Slot0/Count"), "7") << "another type keeps the bare quantity";
    EXPECT_EQ(Text("Slots/Slot1/Count"), "x1");
    EXPECT_EQ(Text("Cost"), "N/A");
    EXPECT_EQ(Text("DiscountedCost"), "N/A");
    EXPECT_TRUE(log->Contains("Index 2 is out of range! m_countTexts.Count: 2, m_images.Count: 2"));
    EXPECT_TRUE(log->Contains("Index 3 is out of range! m_countTexts.Count: 2, m_images.Count: 2"));
}

TEST_F(OfferPopupTest, ThePopupCountdownUsesTheFriendlyFormat) {
    struct Case {
        Engine::TimeSpan left;
        const char* text;
    };
    // Keeps the expected second on screen despite the 300 ms that Open advances: 45 min 10.9 s
    // less 0.3 s still reads "00:45:10", while an exact 45 min 10 s would already show 09.
    const Engine::TimeSpan margin = Engine::TimeSpan::FromMilliseconds(900);
    const Case table[] = {
        {Engine::TimeSpan::FromDays(2) + Engine::TimeSpan::FromHours(5) + margin, "2d 5h"},
        {Engine::TimeSpan::FromMinutes(45) + Engine::TimeSpan::FromSeconds(10) + margin, "00:45:10"},
    };
    for (const Case& c : table) {
        // Shows a new copy for each row, so no text is left over from the row before. From a day
        // upwards the text has days and hours, below that hours, minutes and seconds.
        Open(MegaDeal(), inApps, Engine::DateTime::UtcNow() + c.left);
        EXPECT_TRUE(Active("Timer"));
        EXPECT_EQ(Text("Timer/Time"), c.text);
    }
    // Without an end (the opener's "now") the timer is hidden at the next round.
    Open(MegaDeal(), inApps, Engine::DateTime::UtcNow());
    // More than a second passes, which takes the countdown past its next round.
    Advance(1100ms);
    EXPECT_FALSE(Active("Timer"));
}

TEST_F(OfferPopupTest, CloseReleasesTheAdBreakBlockAndHidesTheView) {
    // Set beforehand, so that finding it false afterwards proves the release.
    adBreakBlocked->SetValue(true);
    Open(MegaDeal(), inApps, Engine::DateTime::UtcNow());
    // Invokes the click handler directly; the fixture has no input or renderer to tap through.
    Copy().GetComponentInChildren<CloseOfferBehaviorTree>()->m_button->onClick.Invoke();
    Advance(100ms);
    EXPECT_FALSE(adBreakBlocked->Value());
    EXPECT_FALSE(Copy().ActiveSelf());
}

TEST_F(OfferPopupTest, BuyStartsTheOfferPurchaseWithThePopupsItem) {
    Open(MegaDeal(), inApps, Engine::DateTime::UtcNow());
    Copy().GetComponentInChildren<BuySpecialOfferBehaviorTree>()->m_button->onClick.Invoke();
    Advance(300ms);
    // Must hold before the first event is read by index.
    ASSERT_GE(outlets.platform.size(), 1u);
    EXPECT_EQ(outlets.platform[0].name, "Store_Product_Purchase_Started");
    EXPECT_EQ(outlets.platform[0].screenName, std::optional<std::string>("Special_Offer"));
    EXPECT_EQ(Payload("Store_Product_Purchase_Started", "app_store_id"), "com.game.coins");
    // The store's outcome and its rewards come within the test, not during its teardown.
    ASSERT_TRUE(Until([&] { return Count("Store_Product_Purchase_Success") + Count("Store_Product_Purchase_Failure") > 0; }))
        << ::testing::PrintToString(EventNamesSent());
    Advance(1000ms);
}

TEST_F(OfferPopupTest, TheEntranceAnimationReplaysAtEveryShow) {
    Open(MegaDeal(), inApps, Engine::DateTime::UtcNow());
    // Finishes at once and counts its calls, so the result does not depend on the length of an
    // animation.
    struct Recording final : Effects::Effect<> {
        int plays = 0, completes = 0;
        std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<Recording>(*this); }
        Engine::Task<> PlayAsync() override {
            ++plays;
            co_return;
        }
        void Complete() override { ++completes; }
        bool IsPlaying() const override { return false; }
        float Duration() const override { return 0; }
    };
    Engine::GameObject& holder = Engine::GameObject::Create("Chest", &Copy().GetTransform());
    // Held inactive while the effect is assigned, so that PlayOfferAnimation already has its
    // effect when it is first activated.
    holder.SetActive(false);
    auto& effect = holder.AddComponent<Recording>();
    holder.AddComponent<PlayOfferAnimation>().m_effect = Engine::Ref<Effects::Effect<>>(&effect);
    holder.SetActive(true);
    // Hiding and showing the popup deactivates and reactivates the chest below it. With the
    // activation above that makes two, hence two plays, and two completes although the popup was
    // hidden just once.
    shown->SetActive(false);
    shown->SetActive(true);
    EXPECT_EQ(effect.plays, 2);
    EXPECT_EQ(effect.completes, 2);
}

} // namespace
} // namespace Client::Runtime::Testing
