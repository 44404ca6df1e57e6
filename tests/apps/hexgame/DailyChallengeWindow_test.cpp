#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>

#include "engine/Di/DiContainer.h"
#include "engine/Render/PixelImage.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Button.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeScene.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeSceneChest.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/DailyChallengeSceneOverlays.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/View/DailyChallengeWindowView.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameServerConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/DailyChallengeData.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/apps/hexgame/GameWindow.h"

namespace Hexgame {
namespace {

using namespace Client::Runtime;
using Engine::DateTime;
namespace Scene = DailyChallengeScene;

// 10:00 local time on 18 March 2026 (UTC + 1). This month: the 3rd and the 10th completed,
// the 12th unlocked this morning; last month: the 20th completed. The player has played a
// calendar level before (no information overlay).
void SetCalendar(GameWindow& run) {
    run.clock->SetLocalOffset(Engine::TimeSpan::FromHours(1));
    run.clock->SetUtcNow(DateTime(2026, 3, 18, 9, 0, 0, Engine::DateTimeKind::Utc));
    PlayerProfile& profile = *run.runtime.ApplicationContext().Resolve<PlayerProfile>();
    if (!profile.DailyChallengeData()) profile.SetDailyChallengeData(std::make_shared<DailyChallengeData>());
    DailyChallengeData& data = *profile.DailyChallengeData();
    data.Unlocked = true;
    data.UpdateDayStatus(DateTime(2026, 2, 20), DailyChallengeDayStatus::Completed);
    data.UpdateDayStatus(DateTime(2026, 3, 3), DailyChallengeDayStatus::Completed);
    data.UpdateDayStatus(DateTime(2026, 3, 10), DailyChallengeDayStatus::Completed);
    data.UpdateDayStatus(DateTime(2026, 3, 12), DailyChallengeDayStatus::Unlocked);
}

Engine::Ref<DailyChallengeWindowView> View(GameWindow& run) {
    return run.runtime.Scenes().FindObjectOfType<DailyChallengeWindowView>(true);
}

// `object` or the first object below it named `name`.
Engine::GameObject* Find(Engine::GameObject& object, const std::string& name) {
    if (object.Name() == name) return &object;
    for (int i = 0; i < object.ChildCount(); ++i)
        if (Engine::GameObject* found = Find(object.GetChild(i), name)) return found;
    return nullptr;
}

// Whether some pixel of the shot is within a small distance of `colour`.
bool Shows(const Engine::PixelImage& shot, Engine::Color colour) {
    const Engine::Color32 want = static_cast<Engine::Color32>(colour);
    for (int y = 0; y < shot.height; ++y)
        for (int x = 0; x < shot.width; ++x)
            if (Hexgame::Testing::ColourDistance(shot.At(x, y), want) <= 6) return true;
    return false;
}

// The calendar in a real window: the title, month, weekdays, day numbers, play button and
// reminder drawn inside the window; every look of a current-month cell in its colour (the
// automatic selection of today, a completed day, the open past days, the lock of the day
// unlocked today; after a tap on a locked past day its own selection colour); then the earlier
// month's page with its completed and locked days. Each kept as a screenshot.
TEST(HexgameWindow, TheDailyChallengeCalendarDrawsItsMonthsDaysAndPlayButtonLegibly) {
    HEX_REQUIRE_WINDOW();
    GameWindow run;
    ASSERT_TRUE(run.ok);
    SetCalendar(run);
    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(Scene::Name);
    run.driver.Step(10);
    ASSERT_TRUE(run.runtime.Scenes().GetSceneByName(Scene::Name).IsLoaded());
    Engine::Ref<DailyChallengeWindowView> view = View(run);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->CurrentWeekDayViews().size(), 31u);

    // Tapping the 14th (a past day, not unlocked): selected as locked, with the video button.
    view->CurrentWeekDayViews()[13]->m_clickButton->onClick.Invoke();
    run.driver.Step(3);
    const auto month = run.Shoot("daily_challenge.png");
    ASSERT_TRUE(month);
    for (const char* text : {Scene::TitleText, "March 2026", Scene::PlayText, Scene::VideoText, Scene::ReminderText, Scene::CloseText, "S",
                             "W", "1", "14", "18", "31"})
        EXPECT_TRUE(run.DrawnInside(text, 360, 640)) << text;
    for (const auto& [name, colour] : {std::pair{"available", Scene::CellColour::AvailableDay},
                                       std::pair{"selected locked day", Scene::CellColour::SelectedDayBefore},
                                       std::pair{"completed", Scene::CellColour::Completed}, std::pair{"lock", Scene::CellColour::Lock}})
        EXPECT_TRUE(Shows(*month, colour)) << name;
    EXPECT_FALSE(Shows(*month, Scene::CellColour::LockedPreviousMonth)) << "the earlier month's page stays hidden";

    // Back to today: the free selection's colour, the free button.
    view->CurrentWeekDayViews()[17]->m_clickButton->onClick.Invoke();
    run.driver.Step(3);
    const auto today = run.Shoot("daily_challenge_today.png");
    ASSERT_TRUE(today);
    EXPECT_TRUE(Shows(*today, Scene::CellColour::SelectedDay)) << "today selected";
    EXPECT_FALSE(run.DrawnText(Scene::VideoText)) << "today is free";

    // One month back through the left arrow.
    ASSERT_TRUE(view->ArrowLeft() && view->ArrowLeft()->GetGameObject().ActiveInHierarchy());
    view->ArrowLeft()->onClick.Invoke();
    run.driver.Step(3);
    const auto earlier = run.Shoot("daily_challenge_earlier_month.png");
    ASSERT_TRUE(earlier);
    EXPECT_TRUE(run.DrawnInside("February 2026", 360, 640));
    EXPECT_TRUE(Shows(*earlier, Scene::CellColour::LockedPreviousMonth)) << "the earlier month's locked days";
    EXPECT_TRUE(Shows(*earlier, Scene::CellColour::Completed)) << "the 20th";
    EXPECT_FALSE(run.DrawnText(Scene::PlayText)) << "no selection on an earlier month";
    EXPECT_TRUE(run.DrawnText("M")) << "the page's weekdays";
}

// The first opening: the information overlay over the window, its text inside the window and
// its close control hiding it, the tutorial's pointer then; every day up to today done, so the
// countdown to the next day shows in place of the play button.
TEST(HexgameWindow, TheDailyChallengesFirstOpeningShowsItsInformationThenTheCountdown) {
    HEX_REQUIRE_WINDOW();
    GameWindow run;
    ASSERT_TRUE(run.ok);
    SetCalendar(run);
    DailyChallengeData& data = *run.runtime.ApplicationContext().Resolve<PlayerProfile>()->DailyChallengeData();
    data.Unlocked = false;
    for (int day = 1; day <= 18; ++day) data.UpdateDayStatus(DateTime(2026, 3, day), DailyChallengeDayStatus::Completed);
    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(Scene::Name);
    run.driver.Step(10);
    Engine::Ref<DailyChallengeWindowView> view = View(run);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->InfoOverlay()->ActiveInHierarchy());
    ASSERT_TRUE(run.Shoot("daily_challenge_info.png"));
    for (const char* text : {Scene::InfoTitleText, Scene::InfoBodyText, Scene::InfoCloseText})
        EXPECT_TRUE(run.DrawnInside(text, 360, 640)) << text;

    Engine::GameObject* close = Find(view->InfoOverlay().Value(), Scene::InfoOverlayCloseObject);
    ASSERT_NE(close, nullptr);
    close->GetComponent<Engine::Button>()->onClick.Invoke();
    run.driver.Step(3);
    ASSERT_TRUE(run.Shoot("daily_challenge_countdown.png"));
    EXPECT_FALSE(run.DrawnText(Scene::InfoTitleText));
    EXPECT_TRUE(view->TutorialObject()->ActiveInHierarchy());
    EXPECT_TRUE(run.DrawnInside(Scene::TimerTitleText, 360, 640));
    EXPECT_TRUE(run.DrawnInside("13h 59m", 360, 640)) << "from a little past 10:00 to midnight";
    EXPECT_FALSE(run.DrawnText(Scene::PlayText));
}

// A won day with the first track's chest reached: the slider fills, the chest overlay shows
// its title, the chest, the coins it holds and "Claim" over the window; the claim pays the
// coins, hides the overlay and leaves the milestone checked.
TEST(HexgameWindow, TheDailyChallengesReachedChestIsDrawnAndClaimed) {
    HEX_REQUIRE_WINDOW();
    GameWindow run;
    ASSERT_TRUE(run.ok);
    SetCalendar(run);
    PlayerProfile& profile = *run.runtime.ApplicationContext().Resolve<PlayerProfile>();
    DailyChallengeData& data = *profile.DailyChallengeData();
    const auto general = LoadConfigurationResource<DailyChallengeGeneralConfiguration>();
    ASSERT_TRUE(general);
    ASSERT_EQ(general->RegularFTUEMilestones.front().Target, 3) << "the built-in first track";
    data.AssignNewRewards(*general);
    for (int day = 15; day <= 17; ++day) data.UpdateDayStatus(DateTime(2026, 3, day), DailyChallengeDayStatus::Completed);
    data.PreviousRewardProgress = 2;
    data.LastPlayedDayNum = 17;
    const int coins = profile.SoftCurrency();
    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(Scene::Name);
    run.driver.Step(150);
    Engine::Ref<DailyChallengeWindowView> view = View(run);
    ASSERT_TRUE(view);
    ASSERT_TRUE(view->RewardClaimOverlay()->ActiveInHierarchy());
    const auto chest = run.Shoot("daily_challenge_chest.png");
    ASSERT_TRUE(chest);
    for (const char* text : {Scene::RewardClaimText, DailyChallengeSceneChest::ClaimText, "x100"})
        EXPECT_TRUE(run.DrawnInside(text, 360, 640)) << text;
    EXPECT_TRUE(Shows(*chest, Look::Palette::Wood)) << "the chest";
    EXPECT_FLOAT_EQ(view->ProgressSliders()[0]->Value(), 1.0f);

    Engine::GameObject* claim = Find(view->RewardClaimOverlay().Value(), DailyChallengeSceneChest::ClaimButtonObject);
    ASSERT_NE(claim, nullptr);
    claim->GetComponent<Engine::Button>()->onClick.Invoke();
    run.driver.Step(3);
    EXPECT_EQ(profile.SoftCurrency(), coins + 100);
    EXPECT_EQ(data.ReceivedRewardsNum, 1);
    EXPECT_FALSE(view->RewardClaimOverlay()->ActiveInHierarchy());
    EXPECT_TRUE(view->MilestoneViews()[0]->RewardCheckbox()->ActiveInHierarchy());
    EXPECT_FALSE(run.DrawnText(DailyChallengeSceneChest::ClaimText));
}

// A tap on the last milestone: its chest's rewards in the light tooltip below it, pivoted to
// stay inside the window, then gone after its time. Kept as a screenshot.
TEST(HexgameWindow, TheDailyChallengesMilestoneTooltipShowsTheChestsRewardsInsideTheWindow) {
    HEX_REQUIRE_WINDOW();
    GameWindow run;
    ASSERT_TRUE(run.ok);
    SetCalendar(run);
    DailyChallengeData& data = *run.runtime.ApplicationContext().Resolve<PlayerProfile>()->DailyChallengeData();
    DailyChallengeGeneralConfiguration general;
    general.RegularFTUEMilestones = {{3, {{"coins", 100}}}, {7, {{"powerup_hammer", 1}}}, {15, {{"infinite_life", 3600}, {"coins", 300}}}};
    data.AssignNewRewards(general);
    run.runtime.Scenes().AssetCatalogue().LoadSceneAsync(Scene::Name);
    run.driver.Step(10);
    Engine::Ref<DailyChallengeWindowView> view = View(run);
    ASSERT_TRUE(view);
    ASSERT_EQ(view->MilestoneViews().size(), 3u);
    const auto before = run.Shoot("daily_challenge_before_tooltip.png");
    ASSERT_TRUE(before);
    EXPECT_FALSE(Shows(*before, DailyChallengeSceneOverlays::TooltipColour)) << "a tooltip before any tap";

    view->MilestoneViews()[2]->GetGameObject().GetComponent<Engine::Button>()->onClick.Invoke();
    run.driver.Step(3);
    const auto tooltip = run.Shoot("daily_challenge_tooltip.png");
    ASSERT_TRUE(tooltip);
    EXPECT_TRUE(Shows(*tooltip, DailyChallengeSceneOverlays::TooltipColour)) << "the tooltip";
    for (const char* text : {"1h", "x300"}) EXPECT_TRUE(run.DrawnInside(text, 360, 640)) << text;
    EXPECT_FALSE(run.DrawnText("x100")) << "another milestone's rewards";

    run.driver.Step(150);
    EXPECT_FALSE(run.DrawnText("x300")) << "the tooltip stayed";
}

} // namespace
} // namespace Hexgame
