#pragma once

#include <memory>

#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {
class PlayerProfile;
class ShowLobbyWinnersWheelUpdateState;
} // namespace Client::Runtime

namespace Client::Cheats {

// The winners-wheel page (tab WINNERS WHEEL): adds 1 or 10 to the wheel's progress through
// its setter (its event raised once) and asks the lobby to play the button's progress update.
// Without a profile or a wheel record the actions log an error and change nothing.
class WinnersWheelDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* TabName = "Winners Wheel";

    explicit WinnersWheelDebugClass(Engine::DiContainer& container);

    void AddProgress() { Add(1); }
    void Add10Progress() { Add(10); }

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    void Add(int amount);

    std::shared_ptr<Runtime::PlayerProfile> m_profile;
    std::shared_ptr<Runtime::ShowLobbyWinnersWheelUpdateState> m_showUpdate;
};

} // namespace Client::Cheats
