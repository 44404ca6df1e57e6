/*
 * Reports the reset only if the stored week shows some activity, then asks the service for a new
 * week either way. The check reads the old week, so it has to run before the generation.
 */
#include "game/Sources/Runtime/System/VersionCheck/ResetWeeklyQuestsProgressCommand.h"

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"
#include "game/Sources/Runtime/System/VersionCheck/IWeeklyQuestsService.h"

namespace Client::Runtime {

void ResetWeeklyQuestsProgressCommand::Execute() {
    if (!m_profile || !m_service) throw Engine::InvalidOperationError("The weekly-quests reset is missing a dependency.");
    bool progressed = false;
    // A missing week or a null quest counts as no progress.
    if (const auto& week = m_profile->WeeklyQuests())
        for (const auto& [id, quest] : week->Quests())
            if (quest && (quest->QuestProgress() > 0 || quest->Claimed())) progressed = true;
    if (progressed && m_analytics) m_analytics->SendConfigurationReset({"WeeklyQuests"});
    m_service->GenerateNewWeek();
}

} // namespace Client::Runtime
