#pragma once

#include <string>
#include <vector>

namespace Client::Runtime::StreakMilestones {

// The highest target ≤ wins, 0 below the first; targets in the configuration's order.
int Reached(int wins, const std::vector<int>& targets);

// The milestone before the first target above wins, 0 when that one is the first; from the
// last target on, the one before the last (0 with a single milestone).
int Base(int wins, const std::vector<int>& targets);

// "{shown}/{last}": the figure's counter.
std::string Counter(int shown, int last);

// "You have successfully completed <color=#F36F0D>" + title + "</color> event!".
std::string CompletedText(const std::string& title);

} // namespace Client::Runtime::StreakMilestones
