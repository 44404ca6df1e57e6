/*
 * Takes an offer popup from an authored template to a purchase and a close, with everything drawn
 * and clicked in a 540 × 960 window. The scene builds the template first, then a model whose
 * layout elements carry the same internal names as the template's parts, and last the creative
 * that is given both. The scripted store and the interaction tracer record what the popup asks of
 * them, and the test compares those records whole, order included. Positions for clicks come from
 * the last drawn frame, so the driver has to step before a text can be looked up, and again after
 * each input event.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Render/PixelImage.h"
#include "engine/Render/ScreenCapture.h"
#include "engine/Render/Texture.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/Network/Data/ElementLayout.h"
#include "packages/liveops/Popup/Creative.h"
#include "packages/liveops/Popup/Offer/BadgeOfferContainerComponent.h"
#include "packages/liveops/Popup/Offer/LiveOpsOfferContainerPopupComponent.h"
#include "packages/liveops/Popup/Offer/PriceOfferContainerComponents.h"
#include "packages/liveops/Popup/Offer/RewardOfferContainerComponents.h"
#include "packages/liveops/Popup/Picture/PictureComponent.h"
#include "packages/liveops/Popup/PopupComponents/CreativeCloseComponent.h"
#include "packages/liveops/Popup/Texts/TextPopupComponents.h"
#include "packages/liveops/Popup/Timer/TimerPopupElementComponent.h"
#include "packages/liveops/Trigger/ITime.h"
#include "tests/support/WindowRun.h"
#include "tests/packages/liveops/LiveOpsTest.h"
#include "tests/packages/liveops/Popup/CreativeFixture.h"

namespace Hexgame {
namespace {

using namespace SolVendar::LiveOpsSdk;
namespace Look = Client::Runtime::Look;

// The store answers at once: metadata per product, every purchase bought; a translation is the
// key itself (the game has no translation tables).
class ScriptedStore final : public ILiveOpsProcessDelegate {
public:
    bool HasCachedRewardedVideo() override { return false; }
    // Records the item's own ProductId, not its StoreProductId, and hands back a task that is
    // already complete, so a purchase never waits for a later frame. The entry is added before the
    // result exists, so a repeated request shows up as a second entry.
    Engine::Task<bool> MakePurchase(const ShopItem& item) override {
        purchases.push_back(item.ProductId);
        return Engine::Task<bool>::FromResult(true);
    }
    LiveOpsStoreProductMetadata GetStoreProductMetadata(const std::string& storeProductId) override {
        // Keyed by the store's product id, the one Layout() puts in Price.StoreProductId. Any
        // other id gets empty metadata, so the "4.99 $" the test looks for depends on the two
        // strings staying equal.
        if (storeProductId != "com.zorvik.gems.summer") return {};
        // The decimal is 499 with a scale of 2, that is 4.99, the same amount as the display
        // string beside it.
        return {"4.99 $", Engine::Decimal(499, 0, 0, false, 2), "USD"};
    }
    std::string GetTranslation(const std::string& key) override { return key; }

    std::vector<std::string> purchases;
};

// Every interaction as "<name>/<type>".
class TracedInteractivity final : public ILayoutInteractivity {
public:
    // Keeps a reference, not a copy: the vector has to outlive this object, and whatever else is
    // appended to it falls into one sequence with the interactions.
    explicit TracedInteractivity(std::vector<std::string>& trace) : m_trace(trace) {}
    void Interact(const std::string& name, ElementTypeManifest type) override {
        // The type goes through its JSON form so that the trace holds its wire name: the offer
        // element, for one, is recorded as "offer/offer_container".
        const Engine::Json wire = type;
        m_trace.push_back(name + "/" + wire.get<std::string>());
    }

private:
    std::vector<std::string>& m_trace;
};

// A gem drawn into a small texture, as a downloaded picture would arrive.
std::shared_ptr<Engine::Texture2D> GemPicture() {
    constexpr int size = 64;
    auto texture = std::make_shared<Engine::Texture2D>(size, size, "gem");
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Distance in steps along x plus steps along y, which makes the figure a diamond
            // around (32, 32). With a size of 64 the limit is 30: (61, 32) is 29 away and
            // coloured, (62, 32) is 30 away and transparent. The centre is well inside, which is
            // the spot the test samples.
            const int distance = std::abs(x - size / 2) + std::abs(y - size / 2);
            texture->SetPixel(x, y, distance < size / 2 - 2 ? Look::Palette::Gem : Engine::Color(0, 0, 0, 0));
        }
    texture->Apply();
    return texture;
}

// An offer popup authored as the game's templates are (the look's canvas, panel, labels and
// buttons), filled from a fixture creative: picture, a "text_localised" title, a running
// timer, a MoreValue badge, two rewards and the price on the buy button.
struct OfferPopupScene : Hexgame::Testing::WindowRun {
    static constexpr const char* TitleKey = "offer.summer_gems";

    OfferPopupScene() : WindowRun(540, 960) {
        // A run that is not ok stops here with model and creative still null, so a caller has to
        // check ok before using either.
        if (!ok) return;
        Engine::GameObject& camera = Engine::GameObject::Create("Camera");
        camera.AddComponent<Engine::Camera>().SetBackgroundColor(Look::Palette::Background);
        Engine::GameObject::Create("EventSystem").AddComponent<Engine::EventSystem>();
        // Has to come before NewCreative, since it fills in file->Template, and file is what the
        // creative is given.
        BuildTemplate();
        model = SolVendar::LiveOpsSdk::Testing::FixtureModel(21, "SummerGems");
        // Replaces the fixture model's layout with elements named after the parts that
        // BuildTemplate() has just made.
        model->Layout = Layout();
        Creative::Services services;
        services.processDelegate = store;
        services.logger = logger;
        services.layoutInteractivity = std::make_shared<TracedInteractivity>(trace);
        services.time = std::make_shared<LiveOpsTime>();
        creative = SolVendar::LiveOpsSdk::Testing::NewCreative(model, file, services);
        // Closing goes into the same trace as the interactions, so one comparison shows both that
        // the popup closed and that the close button was reported before it.
        creative->Closed.Connect([this](Creative&) { trace.push_back("Closed"); }).Detach();
    }
    // The screen size is set through a static call and so is not tied to this object; it is put to
    // 720 × 1280 here whatever size the run used, and also when the run was not ok.
    ~OfferPopupScene() override { Engine::Screen::SetSize(720, 1280); }

    void BuildTemplate() {
        Engine::GameObject& root = Look::Canvas("SummerGems", nullptr, 50);
        auto& popup = root.AddComponent<LiveOpsPopupComponent>();
        // Sizes and offsets are in the canvas's units, not window pixels: the panel is 940 wide
        // while the window has 540, and the test still expects its texts inside the window.
        Engine::GameObject& panel = Look::Box("Panel", root.GetTransform(), {0.5f, 0.5f}, {0, 0}, {940, 1640});
        Look::Panel(panel);

        Engine::GameObject& title = Look::Box("Title", panel.GetTransform(), {0.5f, 1.0f}, {0, -110}, {860, 120});
        auto& titleText = title.AddComponent<RichTextLocalisedPopupComponent>();
        // The internal name ties a part to its layout element. "title", "ends", "picture", "offer"
        // and "close" each appear here and in Layout(), and a name changed on one side only leaves
        // that part without its value.
        PopupTemplate::SetInternalName(titleText, "title");
        titleText.text = Engine::Ref<Engine::TextGraphic>(Look::Label(title, Look::FontSize::Heading));

        Look::LabelOver(Look::Box("EndsIn", panel.GetTransform(), {0.5f, 1.0f}, {-95, -220}, {220, 70}), "Text", Look::FontSize::Small,
                        Look::Palette::TextDim)
            .SetText("Ends in");
        Engine::GameObject& timer = Look::Box("Timer", panel.GetTransform(), {0.5f, 1.0f}, {95, -220}, {220, 70});
        auto& timerElement = timer.AddComponent<TimerPopupElementComponent>();
        PopupTemplate::SetInternalName(timerElement, "ends");
        timerElement.text = Engine::Ref<Engine::TextGraphic>(
            Look::Label(timer, Look::FontSize::Small, Look::Palette::Accent));

        Engine::GameObject& picture = Look::Box("Picture", panel.GetTransform(), {0.5f, 1.0f}, {0, -520}, {460, 460});
        auto& pictureElement = picture.AddComponent<PictureComponent>();
        PopupTemplate::SetInternalName(pictureElement, "picture");
        pictureElement.Image = Engine::Ref<Engine::Image>(picture.AddComponent<Engine::Image>());

        Engine::GameObject& offerObject = Look::Box("Offer", panel.GetTransform(), {0.5f, 0.5f}, {0, 0}, {940, 1640});
        auto& offer = offerObject.AddComponent<LiveOpsOfferContainerPopupComponent>();
        PopupTemplate::SetInternalName(offer, "offer");

        Engine::GameObject& badge = Look::Box("Badge", offerObject.GetTransform(), {0.5f, 1.0f}, {290, -360}, {220, 220});
        Look::Shape(badge, Look::Shapes::Circle(), Look::Palette::Accent);
        auto& badgePart = badge.AddComponent<BadgeOfferContainerComponent>();
        badgePart.percentText = Engine::Ref<Engine::TextGraphic>(Look::LabelOver(badge, "Text", Look::FontSize::Body, Look::Palette::TextDark));
        Look::LabelOver(Look::Box("More", badge.GetTransform(), {0.5f, 0.0f}, {0, 40}, {220, 50}), "Text", 34, Look::Palette::TextDark)
            .SetText("more");

        Engine::GameObject& rewards = Look::Box("Rewards", offerObject.GetTransform(), {0.5f, 0.5f}, {0, -110}, {860, 200});
        auto& rewardsPart = rewards.AddComponent<RewardOfferContainerComponent>();
        const char* captions[] = {"Gems", "Coins"};
        for (int i = 0; i < 2; ++i) {
            // The two items sit 440 apart and are 380 wide, which leaves a gap of 60 between them.
            Engine::GameObject& item = Look::Box(std::string("Reward") + captions[i], rewards.GetTransform(), {0.5f, 0.5f},
                                                 {i == 0 ? -220.0f : 220.0f, 0}, {380, 200});
            Look::Panel(item, Look::Palette::Bar);
            auto& itemPart = item.AddComponent<RewardsItemComponent>();
            itemPart.RewardText = Engine::Ref<Engine::TextGraphic>(
                Look::LabelOver(Look::Box("Amount", item.GetTransform(), {0.5f, 1.0f}, {0, -60}, {360, 90}), "Text", Look::FontSize::Heading,
                                i == 0 ? Look::Palette::Gem : Look::Palette::Coin));
            Look::LabelOver(Look::Box("Caption", item.GetTransform(), {0.5f, 0.0f}, {0, 45}, {360, 60}), "Text", Look::FontSize::Small,
                            Look::Palette::TextDim)
                .SetText(captions[i]);
            // Pushed in the order of the quantities in Layout(): 100 belongs over "Gems" and 1000
            // over "Coins".
            rewardsPart.rewardsItemComponents.push_back(Engine::Ref<RewardsItemComponent>(itemPart));
        }

        Engine::GameObject& buy = Look::Box("Buy", offerObject.GetTransform(), {0.5f, 0.0f}, {0, 360}, {620, 160});
        Engine::Button& buyButton = Look::Button(buy, "-", Look::Palette::Button, Look::FontSize::Heading);
        auto& price = buy.AddComponent<PriceOfferContainerComponent>();
        // The button makes its own label as a child named "Text". The price part is pointed at
        // that label, so the "-" gives way to the price and the button can later be found by it.
        for (int i = 0; i < buy.ChildCount(); ++i)
            if (buy.GetChild(i).Name() == "Text") price.priceText = buy.GetChild(i).GetComponent<Engine::TextGraphic>();
        offer.BuyClick.SetButton(Engine::Ref<Engine::Button>(buyButton));
        // The offer works through the parts listed here; the badge, the rewards and the price are
        // separate components, and being children of the offer's object is not what registers
        // them.
        offer.OfferContainerComponents = {Engine::Ref<BaseOfferContainerComponent>(badgePart), Engine::Ref<BaseOfferContainerComponent>(rewardsPart),
                                          Engine::Ref<BaseOfferContainerComponent>(price)};

        Engine::GameObject& close = Look::Box("Close", panel.GetTransform(), {0.5f, 0.0f}, {0, 150}, {620, 140});
        Look::Button(close, "Close", Look::Palette::ButtonSecondary);
        PopupTemplate::SetInternalName(close.AddComponent<CreativeCloseComponent>(), "close");
        // Switched off only once all parts are in place; the test shows the popup through the
        // creative, not by activating this object.
        root.SetActive(false);
        file->Template = Engine::Ref<LiveOpsPopupComponent>(popup);
    }

    std::vector<ElementLayoutPtr> Layout() const {
        ShopItem item;
        // Two ids are in play: this one is what the store records as bought, and StoreProductId
        // below is the one that looks up the price.
        item.ProductId = "summer_gems";
        item.PriceType = PriceType::PriceReal;
        item.Price.StoreProductId = "com.zorvik.gems.summer";
        item.SaleType = SaleType::MoreValue;
        // Sale is empty until emplaced, so this has to precede the write to Percents.
        item.Sale.emplace();
        // 130 percent of the base amount: the badge shows the surplus, 130 − 100 = "30%", and the
        // rewards show 100 × 1.3 = "130" and 1000 × 1.3 = "1,300".
        item.Sale->Percents = 130;
        for (const std::int64_t quantity : {100, 1000}) {
            CachedItemContent content;
            content.Quantity = quantity;
            item.ItemProduct.ItemContent.push_back(content);
        }
        OfferContainerLayoutValue offer;
        // Assigns only the ShopItem base of the layout value; whatever the derived type adds keeps
        // its default.
        static_cast<ShopItem&>(offer) = item;
        TimerLayoutValue ends;
        // The extra 30 minutes keep the label steady: it reads "2d 5h" for as long as the run
        // takes less than half an hour, where exactly 5 hours would drop to 4 at once.
        ends.TimeStamp = Engine::DateTime::UtcNow() + Engine::TimeSpan(2, 5, 30, 0);
        PictureLayoutValue picture;
        picture.Url = "https://cdn.example/gem.png";
        // The texture is supplied along with the address, so the picture's pixels are known to the
        // test.
        picture.PictureTexture = GemPicture();
        return {std::make_shared<ElementLayout<TextLocalisedLayoutValue>>("text_localised", "title", TextLocalisedLayoutValue{TitleKey}),
                std::make_shared<ElementLayout<TimerLayoutValue>>("timer", "ends", ends),
                std::make_shared<ElementLayout<PictureLayoutValue>>("picture", "picture", picture),
                std::make_shared<ElementLayout<OfferContainerLayoutValue>>("offer_container", "offer", offer),
                std::make_shared<ElementLayout<CreativeCloseLayoutValue>>("creative_close", "close", CreativeCloseLayoutValue{})};
    }

    // The middle of the text `text` as the last frame drew it (y up), or none.
    std::optional<Engine::Vector2> Where(const std::string& text) const {
        const Engine::DrawCommand* drawn = DrawnText(text);
        if (!drawn) return std::nullopt;
        return drawn->Bounds().center();
    }
    // A press and release of the left button where `at` is seen, queued as the window's own
    // mouse events: the engine reads them from SDL as any click.
    void Click(Engine::Vector2 at) {
        const auto frame = renderer->Window().Frame();
        const int x = frame.x + static_cast<int>(at.x);
        // Bounds are y up and SDL's mouse coordinates are y down, so the height is flipped within
        // the frame, and the frame's own offset is added. With a frame at (0, 0) and 960 high, a
        // point at y 200 is clicked at y 760.
        const int y = frame.y + frame.height - static_cast<int>(at.y);
        SDL_Event motion{};
        motion.type = SDL_MOUSEMOTION;
        motion.motion.x = x;
        motion.motion.y = y;
        // SDL copies the event into its queue, so the local may go out of scope. The step lets the
        // move be handled before the button goes down there.
        SDL_PushEvent(&motion);
        driver.Step();
        // Press and release each get a step of their own, so the engine sees the button held
        // before it sees it let go.
        for (const Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event button{};
            button.type = type;
            button.button.button = SDL_BUTTON_LEFT;
            button.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
            button.button.clicks = 1;
            button.button.x = x;
            button.button.y = y;
            SDL_PushEvent(&button);
            driver.Step();
        }
    }
    // The last frame as the screen capture reads it back, written as a PNG in the artifacts
    // folder; empty when it could not be written.
    Engine::PixelImage Capture(const std::string& name) {
        std::shared_ptr<Engine::Texture2D> texture = Engine::ScreenCapture::CaptureScreenshotAsTexture();
        Engine::PixelImage image(texture->Width(), texture->Height());
        // The texture's rows run upwards and the image's downwards: in a frame 960 high, image row
        // 0 is read from texture y 959. All pixels are copied before the texture is destroyed
        // below.
        for (int row = 0; row < image.height; ++row)
            for (int x = 0; x < image.width; ++x) image.At(x, row) = static_cast<Engine::Color32>(texture->GetPixel(x, image.height - 1 - row));
        Engine::Object::DestroyImmediate(texture.get());
        const std::filesystem::path folder(HEX_ARTIFACTS_DIR);
        std::error_code error;
        // Takes an error code so that a failure does not throw; a folder that could not be made
        // shows up as a failed write on the next line.
        std::filesystem::create_directories(folder, error);
        if (!Engine::ImageCodec::WritePngFile((folder / name).string(), image)) return {};
        return image;
    }

    std::shared_ptr<ScriptedStore> store = std::make_shared<ScriptedStore>();
    std::shared_ptr<SolVendar::LiveOpsSdk::Testing::RecordingLogger> logger = std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingLogger>();
    std::shared_ptr<SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile> file =
        std::make_shared<SolVendar::LiveOpsSdk::Testing::RecordingLiveOpsFile>();
    Engine::Scene scene = runtime.Scenes().CreateScene("Lobby");
    // Declared before model and creative, so it is destroyed after them and the tracer's reference
    // stays good while the creative is torn down.
    std::vector<std::string> trace;
    std::shared_ptr<CreativeModel> model;
    std::shared_ptr<Creative> creative;
};

// The offer popup in a real window: every text a player needs is drawn inside the screen, the
// picture shows, the buy button (found by its price) buys the offer and reports it, and the
// close button (found by its text) closes the creative.
TEST(HexgameWindow, TheOfferPopupIsLegibleAndBuysAndClosesAtItsButtons) {
    HEX_REQUIRE_WINDOW();
    OfferPopupScene run;
    ASSERT_TRUE(run.ok);
    auto& creative = run.creative;
    auto& driver = run.driver;
    auto& trace = run.trace;
    const auto DrawnText = [&run](const std::string& text) { return run.DrawnText(text); };
    Engine::Task<Engine::Ref<LiveOpsPopupComponent>> shown = creative->ShowPopupAsync();
    driver.Step(3);
    // IsCompleted() is asked first, so Result() is never read from an unfinished task. On failure
    // the first logged error, if there is one, is printed.
    ASSERT_TRUE(shown.IsCompleted() && shown.Result()) << (run.logger->errors.empty() ? "" : run.logger->errors.front());

    const Engine::PixelImage image = run.Capture("offer-popup.png");
    ASSERT_FALSE(image.empty());
    // The title appears as its key because the store's translation returns keys unchanged; the
    // amounts and the timer follow from the values in Layout().
    for (const char* text : {OfferPopupScene::TitleKey, "Ends in", "2d 5h", "30%", "130", "1,300", "Gems", "Coins", "4.99 $", "Close"}) {
        const Engine::DrawCommand* label = DrawnText(text);
        ASSERT_NE(label, nullptr) << text;
        const Engine::Rect box = label->Bounds();
        EXPECT_TRUE(box.x >= 0 && box.y >= 0 && box.x + box.width <= 540 && box.y + box.height <= 960) << text << " is off the screen";
    }
    // The picture's middle is drawn in the gem's colour.
    const Engine::Color32 gem = static_cast<Engine::Color32>(Look::Palette::Gem);
    const Engine::DrawCommand* picture = nullptr;
    // There is no break, so with several commands from this source the last one drawn counts, the
    // one on top.
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
        if (c.source == "Picture") picture = &c;
    ASSERT_NE(picture, nullptr) << "the picture is not drawn";
    const Engine::Vector2 middle = picture->Bounds().center();
    // Bounds are y up and image rows count from the top: a middle at y 700 in a 960 high image is
    // row 259.
    const Engine::Color32 at = image.At(static_cast<int>(middle.x), image.height - 1 - static_cast<int>(middle.y));
    // The allowance of 30 is shared by the three channels, for example 10 in each.
    EXPECT_LE(std::abs(at.r - gem.r) + std::abs(at.g - gem.g) + std::abs(at.b - gem.b), 30)
        << "picture seen " << int(at.r) << "," << int(at.g) << "," << int(at.b);

    const auto buy = run.Where("4.99 $");
    ASSERT_TRUE(buy);
    run.Click(*buy);
    EXPECT_EQ(run.store->purchases, (std::vector<std::string>{"summer_gems"}));
    // Compared whole: a click that was reported twice, or that also closed the popup, would add an
    // entry and fail.
    EXPECT_EQ(trace, (std::vector<std::string>{"offer/offer_container"}));

    // Looked up after the purchase, so the position comes from the frame now on screen.
    const auto close = run.Where("Close");
    ASSERT_TRUE(close);
    run.Click(*close);
    driver.Step(2);
    EXPECT_EQ(trace, (std::vector<std::string>{"offer/offer_container", "close/creative_close", "Closed"}));
    // The task is the one checked at the start; its result is a reference to the popup, which
    // tested true while the popup existed and tests false now that it has been destroyed.
    EXPECT_FALSE(shown.Result()) << "the popup is gone";
    EXPECT_FALSE(DrawnText("4.99 $"));
}

} // namespace
} // namespace Hexgame
