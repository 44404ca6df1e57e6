#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Io/AtomicFile.h"
#include "engine/Json/Json.h"
#include "engine/Render/HeadlessRenderer.h"
#include "engine/Render/PixelImage.h"
#include "engine/Render/SdlRenderer.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/Activities/Lobby/PiggyBankIcon/PiggyBankIconScenePart.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/Lobby/SpecialOffersLobby.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/LiveOps/LiveOpsInApps.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "tests/apps/hexgame/ShotColours.h"
#include "tests/game/Sources/Runtime/Activities/Shop/EndToEnd/ShopRun.h"
#include "tests/game/Sources/Runtime/Activities/Shop/EndToEnd/StoreWorldRun.h"
#include "tests/apps/hexgame/WindowAndEye.h"
#include "tests/support/WindowRun.h"

namespace Hexgame {
namespace {

using Hexgame::Testing::WindowAndEye;

using namespace Client::Runtime;
using Hexgame::Testing::ShowsColour;

// The store world's lobby over the client the game builds, drawn in a real window of 540 × 960:
// the packed piggy and offer templates filled from the world's creatives (the bank holding 120
// of 500 coins; the offers "mega_deal", ending in 2 days 5 hours, and "starter", kept from an
// earlier answer); the pointer is the run's scripted one.
struct PiggyAndOffersWindow : Client::Runtime::Testing::StoreWorldRun<Client::Runtime::Testing::ShopRun> {
    static constexpr int Width = 540, Height = 960;
    std::shared_ptr<Engine::SdlRenderer> window;

    PiggyAndOffersWindow() {
        window = Hexgame::Testing::WindowRun::Open(runtime, Width, Height);
        if (!window) return;
        runtime.SetRenderer(std::make_shared<WindowAndEye>(window, renderer));
        runtime.SetInputSource(input);
    }
    void TestBody() override {}

    std::optional<Engine::PixelImage> Shoot(const std::string& name) {
        return Hexgame::Testing::WindowRun::Shoot(*window, name, [this] { Frame(); });
    }

    // The lobby entered as the store world's run enters it, the player past the bank's unlock
    // level, the lasting offers kept in "LiveOps/LastingCreatives.json".
    void EnterStoreLobby() {
        const Engine::Json world = World(files.BaseUrl());
        const Engine::Json kept{{"creatives", Engine::Json::array()}, {"lasting_creatives", world["triggers"]["creative_load"]["lasting_creatives"]}};
        std::filesystem::create_directories(dataFolder.path / "LiveOps");
        ASSERT_TRUE(Engine::AtomicFile::Write(dataFolder.path / "LiveOps" / "LastingCreatives.json", kept.dump()));
        ASSERT_NO_FATAL_FAILURE(StartPlatform());
        auto inApps = App<LiveOpsInApps>();
        Engine::Task<> fetched = inApps->FetchCatalog();
        ASSERT_TRUE(RunUntil([&] { return fetched.IsCompleted(); }, 1000)) << "the catalogue never came";
        App<ShopState>()->SetValue(inApps->ShopResult().Shop);
        LoadShop();
        App<PlayerProfile>()->SetCurrentLevel(30);
        EnterLobby();
        Settle();
    }

    // Whether each of `texts` is drawn wholly inside the window.
    void ExpectDrawnInside(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            const auto drawn = eye.TextsReading(text);
            if (drawn.empty()) {
                ADD_FAILURE() << "'" << text << "' is not drawn:" << eye.TextsDrawn();
                continue;
            }
            const Engine::Rect box = drawn.front().rect;
            EXPECT_TRUE(box.xMin() >= 0 && box.yMin() >= 0 && box.xMax() <= Width && box.yMax() <= Height)
                << "'" << text << "' is drawn at " << Engine::Testing::PlayerEye::Describe(box) << ", outside the window";
        }
    }
    // The icon `icon` is drawn inside the window and over no other control of the lobby's (a
    // control covering a third of the screen or more is a backdrop, not a button).
    void ExpectIconClear(const Engine::GameObject& icon) {
        const std::optional<Engine::Rect> area = eye.DrawnArea(icon);
        ASSERT_TRUE(area) << "'" << icon.Name() << "' draws nothing";
        EXPECT_TRUE(area->xMin() >= 0 && area->yMin() >= 0 && area->xMax() <= Width && area->yMax() <= Height)
            << "'" << icon.Name() << "' is drawn at " << Engine::Testing::PlayerEye::Describe(*area) << ", not inside the window";
        for (const auto& root : Scenes().GetSceneByName("Lobby").GetRootGameObjects())
            for (const Engine::Ref<Engine::Selectable>& control : root->GetComponentsInChildren<Engine::Selectable>()) {
                const Engine::GameObject& owner = control->GetGameObject();
                if (Engine::Testing::PlayerEye::IsBelow(&owner, &icon) || Engine::Testing::PlayerEye::IsBelow(&icon, &owner)) continue;
                const std::optional<Engine::Rect> other = eye.DrawnArea(owner);
                if (!other || other->width * other->height >= Width * Height / 3.0f) continue;
                const float across = std::min(area->xMax(), other->xMax()) - std::max(area->xMin(), other->xMin());
                const float up = std::min(area->yMax(), other->yMax()) - std::max(area->yMin(), other->yMin());
                EXPECT_FALSE(across > 1 && up > 1) << "'" << icon.Name() << "' at " << Engine::Testing::PlayerEye::Describe(*area)
                                                   << " is drawn over the control '" << owner.Name() << "' at "
                                                   << Engine::Testing::PlayerEye::Describe(*other);
            }
    }
    // The icon placed under the lobby's `parent` as its child `index`; null when there is none.
    Engine::GameObject* IconUnder(const char* parent, int index) {
        Engine::GameObject* holder = InLobby(parent);
        if (!holder || index >= holder->GetTransform().ChildCount()) return nullptr;
        return &holder->GetTransform().GetChild(index).GetGameObject();
    }
    // Whether `shot` shows `colour` somewhere in `box` (frame pixels, y up).
    ::testing::AssertionResult ShowsNear(const Engine::PixelImage& shot, const Engine::Rect& box, Engine::Color colour) {
        if (ShowsColour(shot, box, static_cast<Engine::Color32>(colour), 30)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the colour is not seen in " << Engine::Testing::PlayerEye::Describe(box);
    }
};

// The lobby's piggy icon ("120", its pink piggy) in its parent at the left edge, and both offer
// icons ("Mega deal" with its countdown "2d 4h", "Starter") in their column at the right, each
// inside the window and over no other lobby control; the piggy popup tapped open at its
// icon ("Piggy Bank", "Win levels to fill it!", 120 / 500, the store's price on its buy, the
// green progress bar) and closed at its "Close"; the mega deal's popup tapped open at its
// icon ("mega deal", its coins "x1000", the store's price, the coin-coloured item boxes) and
// closed at its "Close". Each kept as a screenshot.
TEST(HexgameWindow, ThePiggyAndOfferIconsAndTheirPopupsAreDrawnLegiblyAndOpenAndClose) {
    HEX_REQUIRE_WINDOW();
    PiggyAndOffersWindow run;
    ASSERT_TRUE(run.window);
    ASSERT_NO_FATAL_FAILURE(run.EnterStoreLobby());
    ASSERT_TRUE(run.RunUntil([&] { return run.eye.Shows("120") && run.eye.Shows("Mega deal") && run.eye.Shows("Starter") && run.eye.Shows("2d 4h"); },
                             1500))
        << "the icons never showed:" << run.eye.TextsDrawn();
    run.Settle();

    const auto lobby = run.Shoot("lobby_offer_icons.png");
    ASSERT_TRUE(lobby);
    run.ExpectDrawnInside({"120", "Mega deal", "Starter", "2d 4h"});
    Engine::GameObject* piggy = run.IconUnder(PiggyBankIconScenePart::IconParentName, 0);
    ASSERT_NE(piggy, nullptr) << "no piggy icon placed";
    run.ExpectIconClear(*piggy);
    for (int i = 0; i < 2; ++i) {
        Engine::GameObject* offer = run.IconUnder(SpecialOffersLobby::IconsParentName, i);
        ASSERT_NE(offer, nullptr) << "no offer icon " << i;
        run.ExpectIconClear(*offer);
    }
    if (const std::optional<Engine::Rect> area = run.eye.DrawnArea(*piggy)) {
        EXPECT_TRUE(run.ShowsNear(*lobby, *area, Engine::Color(0.95f, 0.55f, 0.68f, 1.0f))) << "the piggy is not drawn in its pink";
    }
    run.ExpectScreenIsUsable();

    ASSERT_TRUE(run.eye.TapText("120"));
    ASSERT_TRUE(run.UntilShown("Win levels to fill it!", 300)) << "the piggy popup never showed:" << run.eye.TextsDrawn();
    ASSERT_TRUE(run.UntilShown("USD 4.99", 300)) << run.eye.TextsDrawn();
    run.Settle();
    const auto piggyPopup = run.Shoot("piggy_bank_popup.png");
    ASSERT_TRUE(piggyPopup);
    run.ExpectDrawnInside({"Piggy Bank", "Win levels to fill it!", "120", "500", "USD 4.99", "Close"});
    bool green = false;
    for (const Engine::DrawCommand* progress : run.eye.DrawnBy("Progress"))
        green = green || run.ShowsNear(*piggyPopup, progress->Bounds(), Engine::Color(0.36f, 0.78f, 0.38f, 1.0f));
    EXPECT_TRUE(green) << "the bank's progress is not drawn in its green";
    run.ExpectScreenIsUsable();
    ASSERT_TRUE(run.eye.TapText("Close"));
    ASSERT_TRUE(run.RunUntil([&] { return !run.eye.Shows("Piggy Bank"); }, 300)) << "the piggy popup stayed after its close";

    run.Settle();
    ASSERT_TRUE(run.eye.TapText("Mega deal"));
    ASSERT_TRUE(run.UntilShown("mega deal", 300)) << "the offer popup never showed:" << run.eye.TextsDrawn();
    ASSERT_TRUE(run.UntilShown("USD 4.99", 300)) << run.eye.TextsDrawn();
    run.Settle();
    const auto offerPopup = run.Shoot("special_offer_popup.png");
    ASSERT_TRUE(offerPopup);
    run.ExpectDrawnInside({"Special offer", "mega deal", "x1000", "USD 4.99", "Close"});
    const auto coins = run.eye.TextsReading("x1000");
    if (!coins.empty()) {
        // The item's box above its count, in the coins' colour.
        const Engine::Rect count = coins.front().rect;
        const Engine::Rect above = Engine::Rect::MinMaxRect(count.xMin(), count.yMax(), count.xMax(), count.yMax() + 100);
        EXPECT_TRUE(run.ShowsNear(*offerPopup, above, Engine::Color(1.0f, 0.78f, 0.18f, 1.0f))) << "no item box above the coins' count";
    }
    run.ExpectScreenIsUsable();
    ASSERT_TRUE(run.eye.TapText("Close"));
    ASSERT_TRUE(run.RunUntil([&] { return !run.eye.Shows("mega deal"); }, 300)) << "the offer popup stayed after its close";
    run.Settle();
    run.ExpectScreenIsUsable();
}

} // namespace
} // namespace Hexgame
