#pragma once

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/Time/DateTime.h"
#include "engine/Time/TimeSpan.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeGeneralConfiguration.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/platform/SDK/SDK.h"
#include "tests/game/Sources/Runtime/Activities/DailyChallenge/EndToEnd/CalendarWindowEye.h"
#include "tests/game/Sources/Runtime/Activities/GameField/EndToEnd/GameFieldRun.h"
#include "tests/support/ScriptedAdManager.h"

namespace Client::Runtime::Testing {

// The calendar's player's-eye runs: the real lobby and game field at 01:30 on 18 March 2026,
// three hours east of UTC (still the 17th in UTC, so the calendar's today is the 18th only by
// the local clock), with the scripted ad manager, and what the runs read of the window.
struct CalendarRunTest : GameFieldRunTest {
    static constexpr int Today = 18;

    std::shared_ptr<Engine::Testing::ScriptedAdManager> ads = Engine::Testing::ScriptedAdManager::Install();

    CalendarRunTest() {
        clock->SetLocalOffset(Engine::TimeSpan::FromHours(3));
        clock->SetUtcNow(Engine::DateTime(2026, 3, 17, 22, 30, 0, Engine::DateTimeKind::Utc));
    }
    ~CalendarRunTest() override { SolVendar::SDK::SetAds(nullptr); }

    static Engine::DateTime Day(int year, int month, int day) { return Engine::DateTime(year, month, day, Engine::DateTimeKind::Local); }
    static Engine::DateTime March(int day) { return Day(2026, 3, day); }
    DailyChallengeData& Data() { return *App<PlayerProfile>()->DailyChallengeData(); }

    // The day whose selected background (open or locked) is drawn; 0 when none is.
    int DrawnSelection() {
        int selected = 0;
        for (const auto& cell : CalendarWindowEye::View(*this)->CurrentWeekDayViews())
            if (CalendarWindowEye::Drawn(eye, cell->SelectedDayBackground()) ||
                CalendarWindowEye::Drawn(eye, cell->SelectedDayBeforeBackground())) {
                EXPECT_EQ(selected, 0) << "days " << selected << " and " << cell->DayNumber() << " are drawn selected";
                selected = cell->DayNumber();
            }
        return selected;
    }

    // The level the calendar's day `date` plays, as the level session would choose it now.
    std::optional<std::string> LevelOfTheDay(const Engine::DateTime& date) {
        auto month = App<DailyChallengeConfigurationProvider>()->Configuration();
        auto general = App<DailyChallengeGeneralConfigurationProvider>()->Configuration();
        if (!month || !general) return std::nullopt;
        DailyChallengeData copy = Data();
        auto level = DailyChallengeConfiguration::GetLevelConfiguration(*month, *general, copy, date);
        return level ? level->Id() : std::nullopt;
    }
};

} // namespace Client::Runtime::Testing
