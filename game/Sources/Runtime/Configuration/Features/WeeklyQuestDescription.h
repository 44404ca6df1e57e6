#pragma once

#include <string>
#include <string_view>

namespace Client::Runtime::WeeklyQuestDescription {

// The placeholder of a quest's configured description that stands for its target.
inline constexpr std::string_view TargetPlaceholder = "{n}";

// The text a player reads: `description` with every "{n}" replaced by `target` in decimal;
// any other text, braces included, stays as written.
inline std::string Text(std::string_view description, int target) {
    const std::string amount = std::to_string(target);
    std::string text;
    text.reserve(description.size());
    for (std::size_t at = 0;;) {
        const std::size_t found = description.find(TargetPlaceholder, at);
        if (found == std::string_view::npos) {
            text.append(description.substr(at));
            return text;
        }
        text.append(description.substr(at, found - at)).append(amount);
        at = found + TargetPlaceholder.size();
    }
}

} // namespace Client::Runtime::WeeklyQuestDescription
