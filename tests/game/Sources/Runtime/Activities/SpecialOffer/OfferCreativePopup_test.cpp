/*
 * Builds an offer popup template in code, fills it through a creative and plays it the way a
 * player would, by reading texts and tapping them. The constructor authors the template, then the
 * shop item and layout values, and joins them in a creative whose services are recording doubles.
 * Layout entries find their template elements by internal name, so the names on both sides must
 * agree. Clicks and the closing are written to one shared trace, which lets the test check their
 * order as well as their presence.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Input/ScriptedInputSource.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/liveops/Popup/Offer/BadgeOfferContainerComponent.h"
#include "packages/liveops/Popup/Offer/ButtonOfferContainerComponent.h"
#include "packages/liveops/Popup/Offer/LiveOpsOfferContainerPopupComponent.h"
#include "packages/liveops/Popup/Offer/PriceOfferContainerComponents.h"
#include "packages/liveops/Popup/Offer/RewardOfferContainerComponents.h"
#include "packages/liveops/Popup/PopupComponents/CreativeCloseComponent.h"
#include "packages/liveops/Popup/Texts/TextPopupComponents.h"
#include "packages/liveops/Popup/Timer/TimerPopupElementComponent.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/Popup/CreativeFixture.h"
#include "tests/packages/liveops/Popup/PopupTest.h"
#include "tests/packages/liveops/Popup/ScriptedProcessDelegate.h"
#include "tests/support/PlayerEye.h"

namespace Client::Runtime {
namespace {

using namespace SolVendar::LiveOpsSdk;

// An offer popup authored with the look (title, timer, price with its badge, two rewards, the
// buy and close buttons), filled from a MoreValue offer and used through the player's eye.
struct OfferCreativePopupTest : Engine::Testing::EngineTest {
    // Member initializers run before this body, so the scene, the doubles and the eye exist by the
    // time objects are created here.
    OfferCreativePopupTest() {
        Engine::Screen::SetSize(540, 960);
        // The runtime draws to and reads from the same two objects the eye holds, which is how the
        // eye sees the popup and taps it.
        runtime.SetRenderer(renderer);
        runtime.SetInputSource(input);
        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();

        Engine::GameObject& root = Look::Canvas("GemOffer", nullptr, 50);
        auto& popup = root.AddComponent<LiveOpsPopupComponent>();
        Engine::GameObject& panel = Look::Box("Panel", root.GetTransform(), {0.5f, 0.5f}, {0, 0}, {900, 1100});
        Look::Panel(panel);
        auto& title = Look::Box("Title", panel.GetTransform(), {0.5f, 1.0f}, {0, -90}, {800, 110}).AddComponent<RichTextPopupComponent>();
        // This name is what ties the element to the layout entry "title" below; the timer, offer
        // and close elements are tied in the same way.
        PopupTemplate::SetInternalName(title, "title");
        title.text = Engine::Ref<Engine::TextGraphic>(Look::LabelOver(title.GetGameObject(), "Text", Look::FontSize::Title));
        auto& timer = Look::Box("Timer", panel.GetTransform(), {0.5f, 1.0f}, {0, -200}, {600, 80}).AddComponent<TimerPopupElementComponent>();
        PopupTemplate::SetInternalName(timer, "ends_in");
        timer.text = Engine::Ref<Engine::TextGraphic>(Look::LabelOver(timer.GetGameObject(), "Text"));

        Engine::GameObject& offerObject = Look::Box("Offer", panel.GetTransform(), {0.5f, 0.5f}, {0, -60}, {800, 700});
        auto& offer = offerObject.AddComponent<LiveOpsOfferContainerPopupComponent>();
        PopupTemplate::SetInternalName(offer, "offer");
        Engine::GameObject& rewardsObject = Look::Box("Rewards", offerObject.GetTransform(), {0.5f, 1.0f}, {0, -120}, {800, 200});
        auto& rewards = rewardsObject.AddComponent<RewardOfferContainerComponent>();
        // Two items for the two contents of the shop item, at a quarter and three quarters of the
        // row's width so that their texts do not overlap.
        for (int i = 0; i < 2; ++i) {
            Engine::GameObject& itemObject = Look::Box("Item" + std::to_string(i), rewardsObject.GetTransform(), {i == 0 ? 0.25f : 0.75f, 0.5f},
                                                       {0, 0}, {360, 160});
            auto& item = itemObject.AddComponent<RewardsItemComponent>();
            item.RewardText = Engine::Ref<Engine::TextGraphic>(Look::LabelOver(itemObject, "Text", Look::FontSize::Title));
            rewards.rewardsItemComponents.push_back(Engine::Ref<RewardsItemComponent>(item));
        }
        Engine::GameObject& badgeObject = Look::Box("Badge", offerObject.GetTransform(), {0.5f, 0.5f}, {0, 20}, {300, 90});
        auto& badge = badgeObject.AddComponent<BadgeOfferContainerComponent>();
        badge.percentText = Engine::Ref<Engine::TextGraphic>(Look::LabelOver(badgeObject, "Text"));
        Engine::GameObject& buy = Look::Box("Buy", offerObject.GetTransform(), {0.5f, 0.0f}, {0, 150}, {520, 140});
        Look::Button(buy, "-");
        auto& price = buy.AddComponent<PriceOfferContainerComponent>();
        // The price is written into the button's own label, replacing the "-" it was made with.
        // Tapping the price text therefore taps the buy button.
        price.priceText = Engine::Ref<Engine::TextGraphic>(*buy.GetChild(0).GetComponent<Engine::TextLabel>());
        auto& button = buy.AddComponent<ButtonOfferContainerComponent>();
        // The parts sit on different objects, so the container is given them as a list under their
        // common base type.
        offer.OfferContainerComponents = {Engine::Ref<BaseOfferContainerComponent>(rewards), Engine::Ref<BaseOfferContainerComponent>(badge),
                                          Engine::Ref<BaseOfferContainerComponent>(price), Engine::Ref<BaseOfferContainerComponent>(button)};
        // The path is relative to the offer's object, whose child "Buy" carries the button.
        offer.BuyClick.SetPath("Buy");

        Engine::GameObject& close = Look::Box("Close", panel.GetTransform(), {0.5f, 0.0f}, {0, 90}, {520, 120});
        Look::Button(close, "Close");
        PopupTemplate::SetInternalName(close.AddComponent<CreativeCloseComponent>(), "close");
        // The root is only a template, so it is switched off; the test reads the popup that the
        // creative shows.
        root.SetActive(false);

        file->Template = Engine::Ref<LiveOpsPopupComponent>(popup);
        ShopItem gems;
        gems.ProductId = "gems";
        // A real-money price is looked up by store product id, so this id must match the metadata
        // key set on the delegate below. The purchase itself is reported under ProductId, "gems".
        gems.PriceType = PriceType::PriceReal;
        gems.Price.StoreProductId = "com.game.gems";
        gems.SaleType = SaleType::MoreValue;
        gems.Sale.emplace();
        // The percentage is the whole amount, not the extra: 1000 at 150 percent reads "1,500", 20
        // reads "30", and the badge shows the 50% above 100.
        gems.Sale->Percents = 150;
        for (const std::int64_t quantity : {1000, 20}) {
            CachedItemContent content;
            content.Quantity = quantity;
            gems.ItemProduct.ItemContent.push_back(content);
        }
        OfferContainerLayoutValue offerValue;
        // Assigns just the ShopItem part of the layout value; the fields it adds keep their
        // defaults.
        static_cast<ShopItem&>(offerValue) = gems;
        TimerLayoutValue ends;
        // The spare 30 seconds keep the text at "5h 30m" while the test steps frames; with exactly
        // 5 h 30 min the first elapsed second would turn it into 5h 29m.
        ends.TimeStamp = Engine::DateTime::UtcNow() + Engine::TimeSpan::FromHours(5) + Engine::TimeSpan::FromMinutes(30) + Engine::TimeSpan::FromSeconds(30);
        ends.Timer = ends.TimeStamp.ToUnixTimeSeconds();
        // The decimal is 499 with a scale of 2, that is 4.99. The text the player reads is the
        // string beside it.
        delegate->metadata["com.game.gems"] = {"4.99 $", Engine::Decimal(499, 0, 0, false, 2), "USD"};

        auto model = SolVendar::LiveOpsSdk::Testing::FixtureModel(21, "GemOffer");
        // Each entry gives the element type, then the internal name. The trace writes them the
        // other way round, as in "offer/offer_container".
        model->Layout = std::vector<ElementLayoutPtr>{
            std::make_shared<ElementLayout<TextLayoutValue>>("text", "title", TextLayoutValue{"Gem bonanza"}),
            std::make_shared<ElementLayout<TimerLayoutValue>>("timer", "ends_in", ends),
            std::make_shared<ElementLayout<OfferContainerLayoutValue>>("offer_container", "offer", offerValue),
            std::make_shared<ElementLayout<CreativeCloseLayoutValue>>("creative_close", "close", CreativeCloseLayoutValue{})};
        Creative::Services services;
        services.processDelegate = delegate;
        services.logger = logger;
        // Shares the trace with the Closed handler below, so clicks and the closing land in one
        // ordered list.
        services.layoutInteractivity = std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingInteractivity>(traced);
        services.time = std::make_shared<LiveOpsTime>();
        creative = SolVendar::LiveOpsSdk::Testing::NewCreative(model, file, services);
        creative->Closed.Connect([this](Creative&) { traced->push_back("Closed"); }).Detach();
    }
    // The screen size is set through static functions and would outlast this fixture, so it is put
    // back for the tests that follow.
    ~OfferCreativePopupTest() override { Engine::Screen::SetSize(720, 1280); }

    std::shared_ptr<Engine::HeadlessRenderer> renderer = std::make_shared<Engine::HeadlessRenderer>();
    std::shared_ptr<Engine::ScriptedInputSource> input = std::make_shared<Engine::ScriptedInputSource>();
    // Holds references to the renderer and the input, so it must be declared after both. The
    // callback lets it advance frames by itself during a tap.
    Engine::Testing::PlayerEye eye{*renderer, *input, [this] { driver.Step(); }};
    Engine::Scene scene = runtime.Scenes().CreateScene("Lobby");
    std::shared_ptr<SolVendar::LiveOpsSdk::Testing::RecordingLogger> logger = std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingLogger>();
    std::shared_ptr<SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile> file = std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile>();
    std::shared_ptr<SolVendar::LiveOpsSdk::Testing::ScriptedProcessDelegate> delegate = std::make_shared<SolVendar::LiveOpsSdk::Testing::ScriptedProcessDelegate>();
    std::shared_ptr<std::vector<std::string>> traced = std::make_shared<std::vector<std::string>>();
    // A read-only view of the shared trace; it refers to the vector above and must come after it.
    const std::vector<std::string>& trace = *traced;
    std::shared_ptr<Creative> creative;
};

TEST_F(OfferCreativePopupTest, ThePlayerReadsTheOfferAndBuysItAtItsPrice) {
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> shown = creative->ShowPopupAsync();
    // Two frames are enough for the popup to open and for its texts to be drawn.
    driver.Step(2);
    ASSERT_TRUE(shown.IsCompleted());
    ASSERT_TRUE(shown.Result());
    EXPECT_TRUE(logger->errors.empty());
    for (const char* text : {"Gem bonanza", "5h 30m", "1,500", "30", "50%", "4.99 $", "Close"}) EXPECT_TRUE(eye.Shows(text)) << text;
    EXPECT_TRUE(eye.AuditControls(runtime.Scenes()));

    ASSERT_TRUE(eye.TapText("4.99 $"));
    // The tap has reached the store, but the purchase stays open until CompletePurchase, so the
    // trace must still be empty.
    EXPECT_EQ(delegate->purchases, std::vector<std::string>{"gems"});
    EXPECT_TRUE(trace.empty()) << "nothing is reported before the store answers";
    delegate->CompletePurchase(true);
    driver.Step();
    EXPECT_EQ(trace, (std::vector<std::string>{"offer/offer_container"}));

    ASSERT_TRUE(eye.TapText("Close"));
    driver.Step(2);
    // The close element reports its click before the creative reports that it has closed.
    EXPECT_EQ(trace, (std::vector<std::string>{"offer/offer_container", "close/creative_close", "Closed"}));
    EXPECT_FALSE(eye.Shows("Gem bonanza"));
}

} // namespace
} // namespace Client::Runtime
