#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Di/DiContainer.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/DailyRewardsLobbyButton.h"
#include "game/Sources/Runtime/Activities/DailyRewards/Popup/DailyRewardsPopupScene.h"
#include "game/Sources/Runtime/Configuration/DownloadedConfigurations.h"
#include "game/Sources/Runtime/Configuration/Features/DailyRewardsConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/apps/hexgame/GameWindow.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;
using Engine::DateTime;
namespace Popup = DailyRewardsPopupScene;
namespace Button = DailyRewardsLobbyButton;

const DateTime Now(2026, 3, 18, 10, 0, 0, Engine::DateTimeKind::Utc);

// A ladder that fills the popup's five views: a free 20 coins, then by video 50 coins, three
// hammers, an hour of infinite lives and 200 coins.
std::shared_ptr<const DailyRewardsConfiguration> Ladder() {
    auto ladder = std::make_shared<DailyRewardsConfiguration>();
    ladder->FreeTimeoutSeconds = 86400;
    ladder->RvTimeoutSeconds = 86400;
    ladder->Version = 1;
    ladder->Items = {{0, true, DailyRewardType::Coins, std::nullopt, 20},
                     {1, false, DailyRewardType::Coins, std::nullopt, 50},
                     {2, false, DailyRewardType::Booster, BoosterType::Hammer, 3},
                     {3, false, DailyRewardType::InfinityLife, std::nullopt, 3600},
                     {4, false, DailyRewardType::Coins, std::nullopt, 200}};
    return ladder;
}

// The window's game at 10:00 UTC with `Ladder` downloaded and the record set by `record`.
DailyRewardsData& SetRecord(GameWindow& run, const std::function<void(DailyRewardsData&)>& record) {
    run.clock->SetUtcNow(Now);
    auto& context = run.runtime.ApplicationContext();
    context.Resolve<DownloadedConfigurations>()->Register(Ladder());
    PlayerProfile& profile = *context.Resolve<PlayerProfile>();
    if (!profile.DailyRewards()) profile.SetDailyRewards(std::make_shared<DailyRewardsData>());
    record(*profile.DailyRewards());
    return *profile.DailyRewards();
}

// Whether some pixel of the shot is within a small distance of `colour`.
bool ShowsColour(const Engine::PixelImage& shot, Engine::Color colour) {
    const Engine::Color32 want = static_cast<Engine::Color32>(colour);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (Hexgame::Testing::ColourDistance(shot.At(x, y), want) <= 6) return true;
    return false;
}

// Whether `text` is drawn inside the window and on one line: as wide as the window's font draws
// it, it fits its label's rectangle (a word broken over two lines is not legible).
::testing::AssertionResult Legible(GameWindow& run, const std::string& text) {
    ::testing::AssertionResult inside = run.DrawnInside(text, 360, 640);
    if (!inside) return inside;
    const Engine::DrawCommand& drawn = *run.DrawnText(text);
    const float width = run.renderer->Window().MeasureText(text, drawn.fontSize).x;
    if (width > drawn.Bounds().width + 0.5f)
        return ::testing::AssertionFailure() << "'" << text << "' (by '" << drawn.source << "') is " << width << " px wide in a label of "
                                             << drawn.Bounds().width << " px: it breaks over lines";
    return ::testing::AssertionSuccess();
}

// `object` or the first object below it named `name`.
Engine::GameObject* FindNamed(Engine::GameObject& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (Engine::GameObject* found = FindNamed(object.GetChild(i), name)) return found;
    return nullptr;
}

// The object `part` of the popup's item view `index`.
Engine::GameObject* ItemPart(GameWindow& run, int index, const std::string& part) {
    for (const auto& root : run.runtime.Scenes().GetSceneByName(Popup::Name).GetRootGameObjects())
        if (Engine::GameObject* item = FindNamed(*root, std::string(Popup::ItemObject) + std::to_string(index)))
            return FindNamed(*item, part);
    return nullptr;
}

// Whether the shot shows `colour` inside what `object` itself drew in the last frame (screen
// pixels, y up; the shot's rows run down).
::testing::AssertionResult ShowsIn(GameWindow& run, const Engine::PixelImage& shot, const Engine::GameObject* object, Engine::Color colour) {
    if (!object) return ::testing::AssertionFailure() << "no such object";
    const Engine::Color32 want = static_cast<Engine::Color32>(colour);
    bool drawn = false;
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands) {
        if (c.object != object || c.color.a <= 0) continue;
        drawn = true;
        const Engine::Rect box = c.Bounds();
        for (int y = std::max(0, static_cast<int>(box.yMin())); y < std::min(shot.height, static_cast<int>(box.yMax())); ++y)
            for (int x = std::max(0, static_cast<int>(box.xMin())); x < std::min(shot.width, static_cast<int>(box.xMax())); ++x)
                if (Hexgame::Testing::ColourDistance(shot.At(x, shot.height - 1 - y), want) <= 6) return ::testing::AssertionSuccess();
    }
    if (!drawn) return ::testing::AssertionFailure() << "'" << object->Name() << "' is not drawn";
    return ::testing::AssertionFailure() << "'" << object->Name() << "' is drawn without the colour";
}

// The popup in a real window, two video items claimed in a running cycle and the free item
// cooling down for two more hours: the title, every item's amount, the free cooldown and the
// cycle's countdown, the claimed marks, the one "Watch", the locked item, the reminder and the
// close drawn inside the window, each look in its colour. Kept as a screenshot.
TEST(HexgameWindow, TheDailyRewardsPopupDrawsItsLadderTimersAndControlsLegibly) {
    HEX_REQUIRE_WINDOW();
    GameWindow run;
    ASSERT_TRUE(run.ok);
    SetRecord(run, [](DailyRewardsData& data) {
        data.SetCompletedRvRewardId(2);
        data.AllRewardsResetAt = Now.AddHours(5);
        data.SetFreeRewardResetAt(Now.AddHours(2));
    });
    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(Popup::Name);
    run.driver.Step(10);
    ASSERT_TRUE(run.runtime.Scenes().GetSceneByName(Popup::Name).IsLoaded());
    const auto shot = run.Shoot("daily_rewards_popup.png");
    ASSERT_TRUE(shot);
    for (const char* text : {Popup::TitleText, "20", "50", "x3", "1h", "200", Popup::FreeTimerTitleText, Popup::RvTimerTitleText,
                             Popup::VideoClaimText, Popup::VideoMarkText, Popup::LockedText, Popup::CollectedText, Popup::ReminderText,
                             Popup::CloseText})
        EXPECT_TRUE(Legible(run, text)) << text;
    // Ten frames of 1/60 s have gone by on the run's clock.
    EXPECT_TRUE(Legible(run, "01:59:59") || Legible(run, "02:00:00")) << "the free cooldown";
    EXPECT_TRUE(Legible(run, "04:59:59") || Legible(run, "05:00:00")) << "the cycle's countdown";
    EXPECT_FALSE(run.DrawnText(Popup::FreeClaimText)) << "the free item cools down";
    int claimed = 0;
    for (const Engine::DrawCommand& c : run.renderer->LastFrame().commands)
        claimed += c.kind == Engine::DrawCommand::Kind::Text && c.text == Popup::CollectedText ? 1 : 0;
    EXPECT_EQ(claimed, 2) << "items 1 and 2";
    // Item 1 claimed earlier, 2 just claimed, 3 claimable, 4 locked; the free item cools down.
    struct Expected {
        int item;
        const char* part;
        Engine::Color colour;
        const char* what;
    };
    for (const Expected& look : {Expected{0, Popup::ItemBackgroundObject, Popup::Colour::InactiveItem, "the free item cooling down"},
                             Expected{1, Popup::ItemBackgroundObject, Popup::Colour::InactiveItem, "claimed earlier"},
                             Expected{1, Popup::ItemArrowBottomObject, Popup::Colour::ArrowBlue, "from an item claimed earlier"},
                             Expected{2, Popup::ItemBackgroundObject, Popup::Colour::InactiveItem, "just claimed"},
                             Expected{2, Popup::ItemArrowBottomObject, Popup::Colour::NextActiveArrow, "from the item just claimed"},
                             Expected{3, Popup::ItemBackgroundObject, Popup::Colour::ActiveItem, "claimable"},
                             Expected{3, Popup::ItemArrowBottomObject, Popup::Colour::PreviousActiveArrow, "from the claimable item"},
                             Expected{4, Popup::ItemBackgroundObject, Popup::Colour::InactiveItem, "locked"}})
        EXPECT_TRUE(ShowsIn(run, *shot, ItemPart(run, look.item, look.part), look.colour)) << look.item << " " << look.part << ": " << look.what;
    for (int item : {0, 4}) {
        const Engine::GameObject* arrow = ItemPart(run, item, Popup::ItemArrowBottomObject);
        EXPECT_TRUE(arrow && !arrow->ActiveInHierarchy()) << "item " << item << " draws no connector below it";
    }
    EXPECT_TRUE(ShowsColour(*shot, Popup::Colour::ClaimedText)) << "the claimed marks";
}

// The lobby's button in a real window on the lobby's feature canvas, in both looks: first the
// countdown to the free cooldown's end (the whole row claimed), then, the cooldown over, the
// claim look with the badge of the free item. Texts inside the window, each look in its
// colour; kept as a screenshot.
TEST(HexgameWindow, TheDailyRewardsButtonDrawsItsCountdownAndItsClaimLook) {
    HEX_REQUIRE_WINDOW();
    GameWindow run;
    ASSERT_TRUE(run.ok);
    DailyRewardsData& data = SetRecord(run, [](DailyRewardsData& record) {
        record.SetCompletedRvRewardId(4);
        record.AllRewardsResetAt = Now.AddHours(10);
        record.SetFreeRewardResetAt(Now.AddSeconds(90));
    });
    run.runtime.Scenes().Registry().Register("DailyRewardsButtonWindow", [](Engine::SceneBuildContext& context) {
        (void)context;
        Engine::GameObject& canvas = Look::Canvas("LobbyFeaturesCanvas", nullptr, 5);
        Button::Build("DailyRewardsPopupButton", canvas.GetTransform(), {0.1f, 0.34f}, {190, 110});
    });
    run.runtime.Scenes().LoadSceneAsync("DailyRewardsButtonWindow", Engine::LoadSceneMode::Additive);
    run.driver.Step(5);
    ASSERT_TRUE(run.runtime.Scenes().GetSceneByName("DailyRewardsButtonWindow").IsLoaded());

    const auto countdown = run.Shoot("daily_rewards_button_countdown.png");
    ASSERT_TRUE(countdown);
    EXPECT_TRUE(Legible(run, "00:01:29") || Legible(run, "00:01:30")) << "counts to the free item";
    EXPECT_TRUE(Legible(run, Button::Text));
    EXPECT_FALSE(run.DrawnText("1")) << "no badge while nothing is open";
    EXPECT_TRUE(ShowsColour(*countdown, Button::ButtonColour)) << "the button's face";
    EXPECT_TRUE(ShowsColour(*countdown, Button::TimerIconColour)) << "the clock";
    EXPECT_FALSE(ShowsColour(*countdown, Button::ClaimColour)) << "no claim strip while counting down";
    EXPECT_FALSE(run.DrawnText(Button::ClaimText));

    run.clock->SetUtcNow(data.FreeRewardResetAt().AddSeconds(1));
    run.driver.Step(5);
    const auto claim = run.Shoot("daily_rewards_button.png");
    ASSERT_TRUE(claim);
    EXPECT_TRUE(Legible(run, "1")) << "the badge: the free item";
    EXPECT_TRUE(Legible(run, Button::Text));
    EXPECT_FALSE(run.DrawnText("00:00:00")) << "the countdown is gone";
    EXPECT_TRUE(Legible(run, Button::ClaimText));
    EXPECT_TRUE(ShowsColour(*claim, Button::ClaimColour)) << "the claim strip";
    EXPECT_FALSE(ShowsColour(*claim, Button::TimerIconColour)) << "the clock is gone";
}

} // namespace
} // namespace Hexgame
