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

// The daily-challenge page (tab DAILY CHALLENGE): "Add progress" adds Progress to the milestone
// progress of the profile's daily-challenge record, written directly (no operation of the
// record runs, no event is raised). Without a record it logs an error and changes nothing.
class DailyChallengeDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* TabName = "Daily Challenge";

    explicit DailyChallengeDebugClass(Engine::DiContainer& container);

    int Progress = 1;

    void AddRewardProgress();

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    std::shared_ptr<Runtime::PlayerProfile> m_playerProfile;
};

} // namespace Client::Cheats
