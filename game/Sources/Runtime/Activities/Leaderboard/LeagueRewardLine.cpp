/*
 * Draws one reward entry onto an image and a label, choosing the picture by a mapped id and the
 * amount's format by the original one.
 */
#include "game/Sources/Runtime/Activities/Leaderboard/LeagueRewardLine.h"

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/AwardIds.h"
#include "game/Sources/Runtime/System/UI/TimeFormatterExtension.h"

namespace Client::Runtime::LeagueRewardLine {

void Dress(const Engine::Ref<Engine::Image>& icon, const Engine::Ref<Engine::TextLabel>& amountLabel, const std::string& id, int amount,
           const RewardsIcons* icons, const char* who) {
    const std::string shown = AwardIds::IsAwardBoosterType(id) ? AwardIds::BoosterTypeToRandomBooster(id) : id;
    // Asked first so that an unknown id clears the image; otherwise a reused slot would keep the
    // picture of an earlier reward.
    if (icons && icons->Find(shown)) {
        icons->SetIcon(icon, shown);
    } else {
        Engine::Log::Warning("{}: no icon for '{}'; its picture is left empty.", who, shown);
        if (icon) icon->SetSprite(nullptr);
    }
    // Tests `id` and not `shown`, so the mapping for the picture has no effect on the text. An
    // ordinary amount of 3 reads "x3".
    if (amountLabel)
        amountLabel->SetText(id == AwardIds::InfiniteLife ? TimeFormatterExtension::TimeToHoursOrMinutes(amount) : "x" + std::to_string(amount));
}

} // namespace Client::Runtime::LeagueRewardLine
