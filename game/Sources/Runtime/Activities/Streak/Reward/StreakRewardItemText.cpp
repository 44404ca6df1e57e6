/*
 * Fills an item's label and icon independently, so an item lacking one of them still gets the
 * other.
 */
#include "game/Sources/Runtime/Activities/Streak/Reward/StreakRewardItemText.h"

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/AwardIds.h"
#include "game/Sources/Runtime/System/UI/TimeFormatterExtension.h"

namespace Client::Runtime::StreakRewardItemText {

void Dress(StreakRewardItemView& item, const std::string& id, int amount, const RewardsIcons* icons, const char* who) {
    if (item.m_amount)
        item.m_amount->SetText(id == AwardIds::InfiniteLife ? TimeFormatterExtension::TimeToHoursOrMinutes(amount) : "x" + std::to_string(amount));
    if (!item.m_icon) return;
    // Only the icon lookup uses the mapped id; the label above was chosen by the id as configured.
    const std::string shownId = AwardIds::IsAwardBoosterType(id) ? AwardIds::BoosterTypeToRandomBooster(id) : id;
    // Reports the gap but does not stop: the icon is still set or cleared below, so a reused item
    // does not keep an old sprite.
    if (!icons || !icons->Find(shownId)) Engine::Log::Error("{}: no icon for the reward '{}'", who, shownId);
    if (icons) icons->SetIcon(item.m_icon, shownId);
    else item.m_icon->SetSprite(nullptr);
}

} // namespace Client::Runtime::StreakRewardItemText
