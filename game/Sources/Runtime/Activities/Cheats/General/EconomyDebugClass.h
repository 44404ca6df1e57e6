#pragma once

#include <memory>

#include "packages/debugmenu/Core/Registry/BaseDebugClass.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {
class GameConfigurationProvider;
class ISoftCurrencyCounterViewState;
class PlayerProfile;
} // namespace Client::Runtime

namespace Client::Cheats {

// The economy page (tab ECONOMY): coins, lives, infinite lives, boosters and the player's
// level, changed on the profile through its setters (so their change events are raised), except
// the lives timer, the infinite lives' end and the level, which are written without an event.
// Nothing is saved. The maximum of lives is the game configuration's MaxLivesAmount.
// - Coins never go below 0; after every coin change the new balance goes to the shared coins
//   counter.
// - "Subtract lives" stops at 0 lives; when the stock falls to one below the maximum the
//   regeneration timer starts now.
// - "Set infinite lives" writes the end before it turns the flag on, so the flag's change event
//   sees the new end.
// The preconditions of each action (lives below the maximum, lives left, infinite lives off or
// on, boosters left) stop it silently.
class EconomyDebugClass final : public Velostra::DebugMenu::BaseDebugClass {
public:
    static constexpr const char* TabName = "Economy";

    explicit EconomyDebugClass(Engine::DiContainer& container);

    int m_lives = 1;
    int m_level = 1;
    int m_infiniteLivesDuration = 30; // minutes

    void AddSoft();
    void SubSoft();
    void SubSoft100();
    void AddLives();
    void SubLives();
    void SetInfiniteLives();
    void RemoveInfiniteLives();
    void AddHammer();
    void RemoveHammer();
    void AddShuffle();
    void RemoveShuffle();
    void AddHand();
    void RemoveHand();
    void AddLevel();

    static const Velostra::DebugMenu::PageDescriptor& Describe();
    const Velostra::DebugMenu::PageDescriptor& Descriptor() const override { return Describe(); }

private:
    // The profile; null (an error logged) when none is bound.
    Runtime::PlayerProfile* Profile() const;
    // Coins += amount, not below 0, then the balance into the coins counter.
    void ChangeCoins(int amount);
    int MaxLivesAmount() const;

    std::shared_ptr<Runtime::PlayerProfile> m_playerProfile;
    std::shared_ptr<Runtime::GameConfigurationProvider> m_gameConfigurationProvider;
    std::shared_ptr<Runtime::ISoftCurrencyCounterViewState> m_softCurrencyCounterViewState;
};

} // namespace Client::Cheats
