#pragma once

#include <memory>

#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {
class PlayerProfile;
class RaceService;
} // namespace Client::Runtime

namespace Client::Cheats {

// The race page (tab RACE): ends the started stage now with the player at a chosen place.
// - Finishing with place p: WinnersIds becomes the other racers' keys in map order, the entry
//   at position p (from 1) replaced by the player's key; then the race service ends the stage
//   by its timer (places, analytics). Without rewards the player follows every other racer.
// - No started stage: nothing. No profile, no player racer, or a place beyond the other racers: logged
//   as an error, nothing changed.
class RaceDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* TabName = "Race";

    explicit RaceDebugClass(Engine::DiContainer& container);

    void Complete1st() { CompleteWithPlace(1); }
    void Complete2nd() { CompleteWithPlace(2); }
    void Complete3rd() { CompleteWithPlace(3); }
    void CompleteNoRewards() { CompleteWithPlace(0); }

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    // place 0: behind every other racer.
    void CompleteWithPlace(int place);

    std::shared_ptr<Runtime::PlayerProfile> m_profile;
    std::shared_ptr<Runtime::RaceService> m_race;
};

} // namespace Client::Cheats
