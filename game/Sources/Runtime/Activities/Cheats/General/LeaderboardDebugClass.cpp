/*
 * Lets a tester change the player's league score, finish the running league and advance its bots.
 * The ending actions share one path: fetch the league's duration, set the score if needed, shift
 * the start date into the past, then recompute the stored position. The position comes last
 * because it is counted from the score just written. The bots' action is separate: it computes
 * distributions from the league's timing and passes the table's other rows to the promotion
 * command.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/LeaderboardDebugClass.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/CalculateBetaDistributionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/LeagueLeaderboardBotsPromotionCommand.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

namespace {

using Runtime::LeagueRows;

// An empty source and a missing save both give an empty list, so callers can loop over the result
// without a null test.
LeagueRows Rows(const LeaderboardDebugClass::SaveSource& source) {
    const std::shared_ptr<Runtime::LeaderboardSave> save = source ? source() : nullptr;
    return save ? save->PlayersLeague() : LeagueRows{};
}

// The highest score of the rows that are not the player's; none without such a row.
std::optional<int> BestOtherScore(const LeagueRows& rows) {
    // An empty optional means that no other row exists, which a plain 0 could not tell from a real
    // score of 0. Starting from INT_MIN lets the first row win whatever its score.
    std::optional<int> best;
    for (const auto& row : rows)
        if (row && !row->IsMe) best = std::max(best.value_or(INT_MIN), row->Score);
    return best;
}

} // namespace

LeaderboardDebugClass::LeaderboardDebugClass(Engine::DiContainer& container)
    : m_profile(container.TryResolve<Runtime::PlayerProfile>()),
      m_leagues(container.TryResolve<Runtime::LeaguesConfigurationProvider>()),
      m_beta(container.TryResolve<Runtime::CalculateBetaDistributionCommand>()),
      m_promotion(container.TryResolve<Runtime::LeagueLeaderboardBotsPromotionCommand>()) {
    // The page is held by this container's binding, so the container outlives it.
    Engine::DiContainer* context = &container;
    // The lambda resolves the save each time it is called, so the page holds no share in it and
    // follows what the container gives at that moment.
    m_save = [context] { return context->TryResolve<Runtime::LeaderboardSave>(); };
}

// Without a profile it gives 0 and logs nothing, unlike the actions, because it only supplies a
// value for display.
int LeaderboardDebugClass::LeagueScore() const { return m_profile ? m_profile->LeagueScore() : 0; }

void LeaderboardDebugClass::AddLeagueScore() {
    if (!HasProfile()) return;
    // At INT_MAX the score stays put, as adding one would overflow a signed int, which is
    // undefined.
    if (m_profile->LeagueScore() < INT_MAX) m_profile->SetLeagueScore(m_profile->LeagueScore() + 1);
    UpdatePosition();
}

void LeaderboardDebugClass::EndLeagueWithCurrentProgress() {
    int duration = 0;
    // The duration is fetched before any write. It also proves that a profile exists, which the
    // two calls below rely on.
    if (!LeagueDuration(duration)) return;
    EndLeagueNow(duration);
    UpdatePosition();
}

void LeaderboardDebugClass::EndLeagueWithTopPosition() {
    int duration = 0;
    if (!LeagueDuration(duration)) return;
    // The table is read before the score changes, so a league without other rows is left
    // untouched.
    const std::optional<int> best = BestOtherScore(Rows(m_save));
    if (!best) {
        Engine::Log::Error("Leaderboard cheats: the league table has no other row to pass; nothing changed");
        return;
    }
    // One point above the best rival is enough: rivals at 120, 340 and 90 give the player 341. If
    // the best is already INT_MAX the player ties with it, and as ties do not count in
    // UpdatePosition, the position is still 1.
    m_profile->SetLeagueScore(*best < INT_MAX ? *best + 1 : INT_MAX);
    EndLeagueNow(duration);
    UpdatePosition();
}

void LeaderboardDebugClass::EndLeagueWithBottomPosition() {
    int duration = 0;
    if (!LeagueDuration(duration)) return;
    // With rivals at 120, 340 and 90, a score of 0 puts three rows above the player, so the stored
    // position becomes 4.
    m_profile->SetLeagueScore(0);
    EndLeagueNow(duration);
    UpdatePosition();
}

void LeaderboardDebugClass::PromoteBotsByTime() {
    if (!HasProfile()) return;
    // The two commands are checked only here, so the other actions work without them.
    if (!m_promotion || !m_beta) {
        Engine::Log::Error("LeagueLeaderboardBotsCheckupCommand not exist!");
        return;
    }
    const auto league = m_leagues ? m_leagues->ActiveLeagueLeaderboardConfiguration(m_profile->LeagueId().value_or("")) : nullptr;
    if (!league) {
        Engine::Log::Error("Leaderboard cheats: no league configuration; the bots are not promoted");
        return;
    }
    // The period is the divisor below, so zero must be stopped here; a negative one would give a
    // negative stage count.
    if (league->BotsCheckPeriod <= 0) {
        Engine::Log::Error("Leaderboard cheats: the league's BotsCheckPeriod is {}; the bots are not promoted", league->BotsCheckPeriod);
        return;
    }
    // Integer division counts whole periods only: a duration of 100 with a period of 30 gives 3
    // stages, and the remaining 10 are dropped.
    const int stageCount = league->LeagueTimeDuration / league->BotsCheckPeriod;
    const auto distributions = m_beta->Execute(stageCount, league->BotsCheckPeriod, league->LeagueTimeDuration);
    LeagueRows bots;
    // The player's own row is left out so that the promotion is given only the bots; empty entries
    // are skipped because the row is dereferenced.
    for (const auto& row : Rows(m_save))
        if (row && !row->IsMe) bots.push_back(row);
    m_promotion->Execute(bots, distributions, m_profile->LeagueBotsUpdateCount, 1, league->BotsSpeedUp, league->LeagueTimeDuration);
}

// The error is logged here, so callers can simply return on false.
bool LeaderboardDebugClass::HasProfile() const {
    if (!m_profile) Engine::Log::Error("Leaderboard cheats: no player profile; nothing changed");
    return m_profile != nullptr;
}

// The output is written only on success; on false the caller's variable keeps its value. A profile
// without a league id asks for the configuration with an empty id.
bool LeaderboardDebugClass::LeagueDuration(int& seconds) const {
    if (!HasProfile()) return false;
    const auto league = m_leagues ? m_leagues->ActiveLeagueLeaderboardConfiguration(m_profile->LeagueId().value_or("")) : nullptr;
    if (!league) {
        Engine::Log::Error("Leaderboard cheats: no league configuration; the league is not ended");
        return false;
    }
    seconds = league->LeagueTimeDuration;
    return true;
}

// Needs a profile, which the callers have secured through LeagueDuration. With a duration of 86400
// seconds and a present time of Tuesday noon, the start becomes Monday noon.
void LeaderboardDebugClass::EndLeagueNow(int duration) {
    // The league ends at start + duration: that moment becomes now.
    m_profile->SetLeagueStartDate(Engine::Clock::Get().UtcNow().AddSeconds(-static_cast<double>(duration)));
}

// Dereferences the profile while scanning the rows and when storing, so callers check it first.
// With a score of 100 and others at 150, 100 and 80, only the 150 counts and the position is 2. An
// empty table gives 1.
void LeaderboardDebugClass::UpdatePosition() {
    int position = 1;
    for (const auto& row : Rows(m_save))
        if (row && !row->IsMe && row->Score > m_profile->LeagueScore()) ++position;
    m_profile->SetLastLeaguePlayerPosition(position);
}

const Velostra::DebugMenu::PageDescriptor& LeaderboardDebugClass::Describe() {
    using namespace Velostra::DebugMenu;
    using Page = LeaderboardDebugClass;
    // The score is listed as a property with a getter and not as a field, since the page keeps no
    // copy of it; the value comes from the profile.
    static const PageDescriptor descriptor =
        PageBuilder<Page>()
            .Property("m_leagueScore", &Page::LeagueScore,
                      DebugValue("League Score:", "Score in current League", TabName, GroupName, "", true))
            .Method(HEX_DEBUG_MEMBER(Page::AddLeagueScore), DebugMethod("Add 1 score", "", TabName, GroupName))
            .Method(HEX_DEBUG_MEMBER(Page::EndLeagueWithCurrentProgress),
                    DebugMethod("End League With Current Progress", "", TabName, GroupName))
            .Method(HEX_DEBUG_MEMBER(Page::EndLeagueWithTopPosition), DebugMethod("End League With Top Position", "", TabName, GroupName))
            .Method(HEX_DEBUG_MEMBER(Page::EndLeagueWithBottomPosition),
                    DebugMethod("End League With Bottom Position", "", TabName, GroupName))
            .Method(HEX_DEBUG_MEMBER(Page::PromoteBotsByTime), DebugMethod("Add score to bots base on time", "", TabName, GroupName))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
