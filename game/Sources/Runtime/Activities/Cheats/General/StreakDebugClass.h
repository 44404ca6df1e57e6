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

// The win-streak page (tab STREAK, group "StreakProgress"): the streak's progress, written
// directly (the streak's change event is not raised). Adding has no upper clamp; subtracting
// keeps the result within 0 to 100. Without a profile or a streak record the value reads 0
// and the actions log an error.
class StreakDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* TabName = "Streak";
    static constexpr const char* GroupName = "StreakProgress";

    explicit StreakDebugClass(Engine::DiContainer& container);

    int StreakProgress() const;

    void AddStreakScore();
    void AddStreakScore100();
    void SubtractStreakScore();

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    // Writes progress(current) into the streak; nothing (logged) without one.
    template <typename F>
    void Write(F progress);

    std::shared_ptr<Runtime::PlayerProfile> m_profile;
};

} // namespace Client::Cheats
