/*
 * Maps quest types to icon sprites through a short list that is searched from the front, and
 * builds the default list.
 */
#include "game/Sources/Runtime/Activities/Shared/WeeklyQuests/WeeklyQuestsIcons.h"

#include "game/Sources/Runtime/System/Look/Look.h"

namespace Client::Runtime {

// The result points into Icons, so it is valid only until that list is changed or destroyed. The
// comparison is exact, including case.
const WeeklyQuestsIcons::IconData* WeeklyQuestsIcons::Find(std::string_view questType) const {
    for (const IconData& icon : Icons)
        if (icon.QuestType == questType) return &icon;
    return nullptr;
}

std::shared_ptr<WeeklyQuestsIcons> WeeklyQuestsIcons::BuiltIn() {
    namespace Shapes = Look::Shapes;
    // Each call makes a new list, so a caller may change its own without affecting others.
    auto icons = std::make_shared<WeeklyQuestsIcons>();
    icons->Icons = {
        {"collect_chips", Shapes::Hexagon()},   {"complete_levels", Shapes::Star()},   {"complete_levels_in_row", Shapes::Diamond()},
        {"play_n_minutes", Shapes::Circle()},   {"unlock_tiles", Shapes::Box()},       {"use_unlock_tile", Shapes::RoundedBox()},
        {"use_hammer", Shapes::Triangle()},     {"use_hand", Shapes::Heart()},         {"use_shuffle", Shapes::Diamond()},
        {"use_revive", Shapes::Heart()},        {"merge_3_blocks", Shapes::Hexagon()},
    };
    return icons;
}

} // namespace Client::Runtime
