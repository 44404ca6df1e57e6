#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The step script of progress_sim: one step a line, "#" starts a comment, blank lines are
// skipped, words are separated by spaces or tabs.
//   win                       a won journey level
//   restart                   the level restarted
//   join                      the player joins the offered streak
//   claim streak INDEX        the streak's milestone INDEX (from 0)
//   claim quest TYPE          the week's quest of that type
//   claim chest INDEX         the week's chest INDEX (from 0)
//   notify TYPE VALUE         a game event for the weekly quests
//   advance DURATION          the clock moves on: a whole number with s, m, h or d
//   tick                      one pass of the streak and the weekly-quests dispatchers
namespace ProgressSim {

struct Step {
    enum class Kind { Win, Restart, Join, ClaimStreak, ClaimQuest, ClaimChest, Notify, Advance, Tick };

    Kind kind = Kind::Tick;
    int line = 0;        // from 1
    std::string text;    // the step as written, without the comment
    std::string name;    // the quest type of ClaimQuest and Notify
    long long value = 0; // the index, the notified value, the seconds to advance
};

struct Script {
    static constexpr std::size_t MaxSteps = 100'000;
    static constexpr std::size_t MaxLineLength = 1'000;
    static constexpr long long MaxIndex = 1'000;
    static constexpr long long MaxValue = 1'000'000;
    static constexpr long long MaxAdvanceSeconds = 3650LL * 24 * 3600;

    // The steps of `text`; none with `error` ("line N: ...") at the first bad line.
    static std::optional<Script> Parse(std::string_view text, std::string& error);

    std::vector<Step> steps;
};

} // namespace ProgressSim
