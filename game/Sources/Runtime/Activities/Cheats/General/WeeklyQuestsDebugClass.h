#pragma once

#include <memory>

#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {
class PlayerProfile;
}

namespace Client::Cheats {

// The weekly-quests page (tab WEEKLYQUESTS): "Complete quest N" sets the progress of the quest
// at position 7 - N of the week's map (from 1, in map order) to its target through the week's
// SetProgress, which raises the quest's and the week's events; claiming stays with the player.
// A week of fewer than six quests (or no week, no profile) is logged as an error and nothing changes.
class WeeklyQuestsDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* TabName = "WeeklyQuests";
    static constexpr int QuestsInWeek = 6;

    explicit WeeklyQuestsDebugClass(Engine::DiContainer& container);

    void CompleteQuest1() { CompleteQuest(1); }
    void CompleteQuest2() { CompleteQuest(2); }
    void CompleteQuest3() { CompleteQuest(3); }
    void CompleteQuest4() { CompleteQuest(4); }
    void CompleteQuest5() { CompleteQuest(5); }
    void CompleteQuest6() { CompleteQuest(6); }

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    void CompleteQuest(int number);

    std::shared_ptr<Runtime::PlayerProfile> m_profile;
};

} // namespace Client::Cheats
