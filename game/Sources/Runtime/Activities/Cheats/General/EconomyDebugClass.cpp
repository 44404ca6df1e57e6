/*
 * Backs a debug page that edits the player's currency, lives, boosters and level. The handlers go
 * through Profile(), which yields the bound profile or logs and gives null, and then read the
 * present value and write a new one. Coin buttons share one helper that also refreshes the
 * on-screen counter. Lives handlers also depend on the configured maximum and the clock. The
 * amounts for lives, level and duration come from editable page fields, while coins and boosters
 * use fixed steps.
 */
#include "game/Sources/Runtime/Activities/Cheats/General/EconomyDebugClass.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Shared/SoftCurrency/ISoftCurrencyCounterViewState.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerConfigurationOf.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/debugmenu/Core/Attributes/DebugMethod.h"
#include "packages/debugmenu/Core/Attributes/DebugValue.h"
#include "packages/debugmenu/Core/Members/PageBuilder.h"

namespace Client::Cheats {

// Missing services are kept as null. A missing profile stops the actions, whereas a missing coins
// counter only skips the refresh of the display.
EconomyDebugClass::EconomyDebugClass(Engine::DiContainer& container)
    : m_playerProfile(container.TryResolve<Runtime::PlayerProfile>()),
      m_gameConfigurationProvider(container.TryResolve<Runtime::GameConfigurationProvider>()),
      m_softCurrencyCounterViewState(container.TryResolve<Runtime::ISoftCurrencyCounterViewState>()) {}

// The pointer is borrowed: m_playerProfile keeps the object alive, so callers must not delete it.
// The error is logged here, which is why the handlers return on null without a message of their
// own.
Runtime::PlayerProfile* EconomyDebugClass::Profile() const {
    if (!m_playerProfile) Engine::Log::Error("EconomyDebugClass: no player profile is bound");
    return m_playerProfile.get();
}

void EconomyDebugClass::ChangeCoins(int amount) {
    Runtime::PlayerProfile* profile = Profile();
    if (!profile) return;
    // The sum is clamped at zero: 60 coins with an amount of -100 gives -40, stored as 0, while
    // 250 gives 150.
    profile->SetSoftCurrency(std::max(0, profile->SoftCurrency() + amount));
    // The balance is read back from the profile, so the counter gets the clamped figure and not
    // the requested change. In the case of 60 - 100 it receives 0.
    if (m_softCurrencyCounterViewState) m_softCurrencyCounterViewState->SetValue(profile->SoftCurrency());
}

// The limit is looked up at each call and not cached here; the class name is passed along as text.
int EconomyDebugClass::MaxLivesAmount() const { return Runtime::MaxLivesOf(m_gameConfigurationProvider, "EconomyDebugClass"); }

// The amount is fixed here and repeated in the button's label in Describe, so the two have to be
// changed together; the same holds for the two subtracting buttons.
void EconomyDebugClass::AddSoft() { ChangeCoins(100); }

void EconomyDebugClass::SubSoft() { ChangeCoins(-10); }

void EconomyDebugClass::SubSoft100() { ChangeCoins(-100); }

void EconomyDebugClass::AddLives() {
    Runtime::PlayerProfile* profile = Profile();
    // The null test comes first, so neither the lives nor the limit is read without a profile.
    // With a stock at or above the maximum the press does nothing.
    if (profile && profile->PlayerLives() < MaxLivesAmount()) profile->SetPlayerLives(profile->PlayerLives() + m_lives);
}

void EconomyDebugClass::SubLives() {
    Runtime::PlayerProfile* profile = Profile();
    // With no lives left the handler stops before any write, so neither the stock nor the timer is
    // touched.
    if (!profile || profile->PlayerLives() < 1) return;
    // With 2 lives and m_lives at 3 the difference is -1, which becomes 0.
    const int lives = std::max(0, profile->PlayerLives() - m_lives);
    profile->SetPlayerLives(lives);
    // With a maximum of 5, going from 5 to 4 stamps the present time, as the stock has just left
    // full. Going from 4 to 3 leaves the earlier time alone, so a wait already under way is not
    // restarted.
    if (lives == MaxLivesAmount() - 1) profile->SetPlayerLivesLastUpdateTime(Engine::Clock::Get().UtcNow());
}

void EconomyDebugClass::SetInfiniteLives() {
    Runtime::PlayerProfile* profile = Profile();
    // While infinite lives are on, a further press does not extend them; they must be removed
    // before a new duration takes effect.
    if (!profile || profile->HasInfiniteLives()) return;
    // The due time is absolute and in UTC: pressed at 12:00 with a duration of 30, it becomes
    // 12:30.
    profile->SetInfiniteLivesDueTime(Engine::Clock::Get().UtcNow().AddMinutes(m_infiniteLivesDuration));
    profile->SetHasInfiniteLives(true);
}

void EconomyDebugClass::RemoveInfiniteLives() {
    Runtime::PlayerProfile* profile = Profile();
    // Without this test a press with infinite lives off would still refill the lives below.
    if (!profile || !profile->HasInfiniteLives()) return;
    profile->SetHasInfiniteLives(false);
    // The player returns to ordinary lives with a full stock, whatever number was stored before,
    // and the update time is set to the same moment.
    profile->SetPlayerLives(MaxLivesAmount());
    profile->SetPlayerLivesLastUpdateTime(Engine::Clock::Get().UtcNow());
}

void EconomyDebugClass::AddHammer() {
    if (Runtime::PlayerProfile* profile = Profile()) profile->SetHammerPowerupsNumber(profile->HammerPowerupsNumber() + 1);
}

void EconomyDebugClass::RemoveHammer() {
    Runtime::PlayerProfile* profile = Profile();
    // The zero test keeps the count from going negative; at 0 the press is ignored without a log
    // line. The shuffle and hand versions follow the same rule.
    if (profile && profile->HammerPowerupsNumber() != 0) profile->SetHammerPowerupsNumber(profile->HammerPowerupsNumber() - 1);
}

void EconomyDebugClass::AddShuffle() {
    if (Runtime::PlayerProfile* profile = Profile()) profile->SetShufflePowerupsNumber(profile->ShufflePowerupsNumber() + 1);
}

void EconomyDebugClass::RemoveShuffle() {
    Runtime::PlayerProfile* profile = Profile();
    if (profile && profile->ShufflePowerupsNumber() != 0) profile->SetShufflePowerupsNumber(profile->ShufflePowerupsNumber() - 1);
}

void EconomyDebugClass::AddHand() {
    if (Runtime::PlayerProfile* profile = Profile()) profile->SetHandPowerupsNumber(profile->HandPowerupsNumber() + 1);
}

void EconomyDebugClass::RemoveHand() {
    Runtime::PlayerProfile* profile = Profile();
    if (profile && profile->HandPowerupsNumber() != 0) profile->SetHandPowerupsNumber(profile->HandPowerupsNumber() - 1);
}

// m_level is an amount to add, not a target: at level 10 with m_level at 5 the player goes to
// level 15.
void EconomyDebugClass::AddLevel() {
    if (Runtime::PlayerProfile* profile = Profile()) profile->SetCurrentLevel(profile->CurrentLevel() + m_level);
}

const Velostra::DebugMenu::PageDescriptor& EconomyDebugClass::Describe() {
    using Velostra::DebugMenu::DebugMethod;
    using Velostra::DebugMenu::DebugValue;
    // The last string of each entry names its group, such as "Lives" or "Powerups", so a new entry
    // joins a group by repeating that exact text. The table is built once and shared by the
    // instances.
    static const Velostra::DebugMenu::PageDescriptor descriptor =
        Velostra::DebugMenu::PageBuilder<EconomyDebugClass>()
            .Field(HEX_DEBUG_MEMBER(EconomyDebugClass::m_lives), DebugValue("Lives amount", "", TabName, "Lives"))
            .Field(HEX_DEBUG_MEMBER(EconomyDebugClass::m_level), DebugValue("Player Level", "", TabName, "Player Level"))
            .Field(HEX_DEBUG_MEMBER(EconomyDebugClass::m_infiniteLivesDuration),
                   DebugValue("Infinite lives duration, min", "", TabName, "Lives"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::AddSoft), DebugMethod("Add 100 coins", "", TabName, "Coins"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::SubSoft), DebugMethod("Subtract 10 coins", "", TabName, "Coins"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::SubSoft100), DebugMethod("Subtract 100 coins", "", TabName, "Coins"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::AddLives), DebugMethod("Add lives", "", TabName, "Lives"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::SubLives), DebugMethod("Subtract lives", "", TabName, "Lives"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::SetInfiniteLives), DebugMethod("Set infinite lives", "", TabName, "Lives"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::RemoveInfiniteLives),
                    DebugMethod("Remove infinite lives", "Remove infinite lives", TabName, "Lives"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::AddHammer), DebugMethod("Add hammer", "", TabName, "Powerups"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::RemoveHammer), DebugMethod("Remove hammer", "", TabName, "Powerups"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::AddShuffle), DebugMethod("Add shuffle", "", TabName, "Powerups"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::RemoveShuffle), DebugMethod("Remove shuffle", "", TabName, "Powerups"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::AddHand), DebugMethod("Add Hand", "", TabName, "Powerups"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::RemoveHand), DebugMethod("Remove hand", "", TabName, "Powerups"))
            .Method(HEX_DEBUG_MEMBER(EconomyDebugClass::AddLevel),
                    DebugMethod("Add Player Level", "Add Level amount", TabName, "Player Level"))
            .Build();
    return descriptor;
}

} // namespace Client::Cheats
