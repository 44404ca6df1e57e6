/*
 * Reports a level's coins to the live-operations client and leaves two marks for the rest of the
 * piggy bank: the amount in the profile, which the icon's tree uses up, and the changed state,
 * which lets ReloadChangedPiggyBankBehaviorTree load the bank again.
 */
#include "game/Sources/Runtime/Activities/PiggyBank/Contribution/ContributeToPiggyBankCommand.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/PiggyBank/States/PiggyBankStates.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

void ContributeToPiggyBankCommand::Inject(Engine::DiContainer& container) {
    Engine::ResolveIfUnset(m_liveOps, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
    Engine::ResolveIfUnset(m_piggyBankChangedState, container);
}

void ContributeToPiggyBankCommand::Execute(const std::string& key, int amount) {
    PlayerProfile& profile = Engine::Deref(m_playerProfile, "ContributeToPiggyBankCommand: the player profile");
    const std::shared_ptr<const GameConfiguration> configuration =
        Engine::Deref(m_gameConfigurationProvider, "ContributeToPiggyBankCommand: the game configuration").Configuration();
    // Without a configuration the threshold is 0. With 10, level 9 stops here and level 10 goes
    // on.
    const int unlockLevel = configuration ? configuration->PiggyBankUnlockLevel : 0;
    if (profile.CurrentLevel() < unlockLevel) return;
    // Both are checked before the trigger goes out, so a missing state cannot leave coins sent but
    // unrecorded.
    SolVendar::LiveOpsSdk::LiveOps& liveOps = Engine::Deref(m_liveOps, "ContributeToPiggyBankCommand: the live-operations client");
    PiggyBankChangedState& changed = Engine::Deref(m_piggyBankChangedState, "ContributeToPiggyBankCommand: PiggyBankChangedState");
    if (!profile.PiggyBankData()) profile.SetPiggyBankData(std::make_shared<PiggyBankData>());

    std::map<std::string, Engine::Json> arguments;
    arguments.emplace(AmountArgument, Engine::Json(amount));
    liveOps.Trigger(key, arguments);
    profile.PiggyBankData()->ContributedAmount = amount;
    // Written after the amount, so a listener of Changed already finds it in the profile.
    changed.SetValue(true);
}

} // namespace Client::Runtime
