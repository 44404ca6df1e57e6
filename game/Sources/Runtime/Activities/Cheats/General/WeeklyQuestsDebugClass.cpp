/*
 * Completes one of the week's quests by raising its progress to its own target. The numbered menu
 * actions all lead to CompleteQuest, which checks that the week is large enough, picks the entry
 * by counting back from the sixth, and hands the entry's id and target to the week.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/WeeklyQuestsDebugClass.h"

#include <cstddef>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/WeeklyQuests.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

WeeklyQuestsDebugClass::WeeklyQuestsDebugClass(Engine::DiContainer& container)
    : m_profile(container.TryResolve<Runtime::PlayerProfile>()) {}

void WeeklyQuestsDebugClass::CompleteQuest(int number) {
    const auto week = m_profile ? m_profile->WeeklyQuests() : nullptr;
    // A missing profile or week counts as zero quests, so the single size check below covers those
    // cases too.
    const std::size_t quests = week ? week->Quests().size() : 0;
    // The index below can reach 5, so six entries must exist before any is read.
    if (quests < static_cast<std::size_t>(QuestsInWeek)) {
        Engine::Log::Error("Weekly quests cheats: the week holds {} quests, not {}; quest {} is not completed", quests, QuestsInWeek,
                           number);
        return;
    }
    // Numbers run against the map order: quest 1 is index 6 - 1 = 5 and quest 6 is index 0. The
    // number must lie in 1 to 6, since 7 would give -1, which the cast turns into a huge index. In
    // a longer week the entries from index 6 on can't be reached from here.
    const auto& [id, quest] = week->Quests()[static_cast<std::size_t>(QuestsInWeek - number)];
    // An entry can exist with a null quest, and the target is read through that pointer.
    if (!quest) {
        Engine::Log::Error("Weekly quests cheats: quest {} ({}) has no data; it is not completed", number, id);
        return;
    }
    week->SetProgress(id, quest->Target);
}

const Velostra::DebugMenu::PageDescriptor& WeeklyQuestsDebugClass::Describe() {
    using namespace Velostra::DebugMenu;
    using Page = WeeklyQuestsDebugClass;
    static const PageDescriptor descriptor =
        PageBuilder<Page>()
            .Method(HEX_DEBUG_MEMBER(Page::CompleteQuest1), DebugMethod("Complete quest 1", "", TabName))
            .Method(HEX_DEBUG_MEMBER(Page::CompleteQuest2), DebugMethod("Complete quest 2", "", TabName))
            .Method(HEX_DEBUG_MEMBER(Page::CompleteQuest3), DebugMethod("Complete quest 3", "", TabName))
            .Method(HEX_DEBUG_MEMBER(Page::CompleteQuest4), DebugMethod("Complete quest 4", "", TabName))
            .Method(HEX_DEBUG_MEMBER(Page::CompleteQuest5), DebugMethod("Complete quest 5", "", TabName))
            .Method(HEX_DEBUG_MEMBER(Page::CompleteQuest6), DebugMethod("Complete quest 6", "", TabName))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
