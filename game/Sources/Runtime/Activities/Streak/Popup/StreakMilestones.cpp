/*
 * Milestone arithmetic for the streak's targets, and the texts that show it.
 */
#include "game/Sources/Runtime/Activities/Streak/Popup/StreakMilestones.h"

#include <cstddef>

#include <fmt/format.h>

namespace Client::Runtime::StreakMilestones {

int Reached(int wins, const std::vector<int>& targets) {
    int reached = 0;
    // Looks at all targets, so their order does not matter: 7 wins with {3, 6, 10} give 6.
    for (int target : targets)
        if (target <= wins && target > reached) reached = target;
    return reached;
}

int Base(int wins, const std::vector<int>& targets) {
    if (targets.empty()) return 0;
    // Starting from the last index, 10 wins with {3, 6, 10} find no higher target and give 6.
    std::size_t next = targets.size() - 1;
    for (std::size_t i = 0; i < targets.size(); ++i)
        if (targets[i] > wins) {
            next = i;
            break;
        }
    return next == 0 ? 0 : targets[next - 1];
}

std::string Counter(int shown, int last) { return fmt::format("{0}/{1}", shown, last); }

std::string CompletedText(const std::string& title) {
    return "You have successfully completed <color=#F36F0D>" + title + "</color> event!";
}

} // namespace Client::Runtime::StreakMilestones
