/*
 * Builds the behaviour tree that runs when the shuffle button is pressed. Inject fills the
 * services, Build hands the ones the shared press logic needs to BoosterPress together with a
 * callback, and that callback makes the shuffle sequence. The steps work on one another through
 * shared state: the override and the shuffle flag are set before the bank trees run, and the flag
 * and the refresh count are put back after them, so the order of the steps matters.
 */
#include "game/Sources/Runtime/Activities/GameField/Boosters/ShufflePowerupPressHandlerBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BuildOnStart.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using Client::Runtime::TreeNodes::Action;

BehaviorTree::NodePtr SetInteractable(Engine::Ref<Engine::Button> button, bool interactable) {
    return Action([button, interactable] {
        if (button) button->SetInteractable(interactable);
    });
}

} // namespace

// Points a clone's scene references at the cloned objects. The shared_ptr services are left out,
// since a copy of the component shares them with its source.
void ShufflePowerupPressHandlerBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_softCurrencyCounterViewState);
    map.Remap(m_playOneShotEffect);
    map.Remap(m_updateBanksTree);
    map.Remap(m_cleanBankBehaviorTree);
    map.Remap(m_shufflePowerupButton);
}

void ShufflePowerupPressHandlerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    // The field holds the interface but the lookup asks for the concrete
    // GameConfigurationProvider, so this one is resolved by hand. TryResolve may leave it empty,
    // which Build allows for.
    if (!m_gameConfigurationProvider) m_gameConfigurationProvider = container.TryResolve<GameConfigurationProvider>();
    Engine::ResolveIfUnset(m_overrideNextHandState, container);
    Engine::ResolveIfUnset(m_banksRefreshCountState, container);
    Engine::ResolveIfUnset(m_shopActiveState, container);
    Engine::ResolveIfUnset(m_weeklyQuestsObserver, container);
    Engine::ResolveIfUnset(m_sendBoosterUpdateAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendCurrencyTransactionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_levelMovesState, container);
    Engine::ResolveIfUnset(m_sendShopOpenAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_usedPowerups, container);
    Engine::ResolveIfUnset(m_sendGenericAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_gameModeState, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
    Engine::ResolveIfUnset(m_useShuffleState, container);
}

BehaviorTree::NodePtr ShufflePowerupPressHandlerBehaviorTree::Build() {
    BoosterPressServices services;
    services.m_playerProfile = m_playerProfile;
    services.m_gameConfigurationProvider = m_gameConfigurationProvider;
    services.m_softCurrencyCounterViewState = m_softCurrencyCounterViewState;
    services.m_shopActiveState = m_shopActiveState;
    services.m_sendCurrencyTransactionAnalyticsEventCommand = m_sendCurrencyTransactionAnalyticsEventCommand;
    services.m_levelMovesState = m_levelMovesState;
    services.m_sendShopOpenAnalyticsEventCommand = m_sendShopOpenAnalyticsEventCommand;
    services.m_sendScreenInteractionAnalyticsEventCommand = m_sendScreenInteractionAnalyticsEventCommand;
    services.m_sendBoosterUpdateAnalyticsEventCommand = m_sendBoosterUpdateAnalyticsEventCommand;
    services.m_sendGenericAnalyticsEventCommand = m_sendGenericAnalyticsEventCommand;
    services.m_gameModeState = m_gameModeState;
    // Read once here and captured by value, so a configuration that changes later does not alter
    // this tree. It stays empty without a provider or configuration, and the override step then
    // writes an empty hand.
    std::optional<std::string> invisibleHand;
    if (m_gameConfigurationProvider)
        if (const auto configuration = m_gameConfigurationProvider->Get()) invisibleHand = configuration->ShuffleInvisibleHand;
    // The callback captures this, so the component must be alive whenever the press tree calls it.
    return BoosterPress::Build(services, BoosterType::Shuffle, [this, invisibleHand] { return BuildShuffle(invisibleHand); });
}

BehaviorTree::NodePtr ShufflePowerupPressHandlerBehaviorTree::BuildShuffle(std::optional<std::string> invisibleHand) const {
    constexpr BoosterType type = BoosterType::Shuffle;
    const auto useShuffle = m_useShuffleState;
    const auto refreshes = m_banksRefreshCountState;
    BehaviorTree::NodeList steps;
    steps.push_back(BoosterUseRecord::PlaySound(m_playOneShotEffect, PlayOneShotEffectIds::SoundEffect::PowerUpApplying));
    steps.push_back(BoosterUseRecord::PlayHaptic(m_playOneShotHaptic, m_hapticsConfigurationProvider, type));
    steps.push_back(Action([pending = m_overrideNextHandState, invisibleHand] {
        if (!pending) return;
        // A pending savior hand outranks the shuffle's own and is left as it is. Any other pending
        // value, or none, is replaced.
        if (pending->Value().NextHandValue == std::optional<std::string>(SaviorHand)) return;
        pending->SetValue({invisibleHand, false});
    }));
    steps.push_back(BoosterUseRecord::TakeOne(m_playerProfile, type));
    // The flag stays true across both bank trees and drops before the button comes back, so a new
    // press on the button finds it false.
    steps.push_back(Action([useShuffle] {
        if (useShuffle) useShuffle->SetValue(true);
    }));
    steps.push_back(BoosterUseRecord::SendUseTransaction(m_sendBoosterUpdateAnalyticsEventCommand, type, m_gameModeState, m_levelMovesState));
    // The reference is tested while the list is filled, so an unset tree adds no step at all.
    // BuildOnStart delays Execute until the step is reached.
    if (m_cleanBankBehaviorTree)
        steps.push_back(std::make_shared<BuildOnStart>([clean = m_cleanBankBehaviorTree] { return clean->Execute(); }));
    steps.push_back(SetInteractable(m_shufflePowerupButton, false));
    if (m_updateBanksTree)
        steps.push_back(std::make_shared<BuildOnStart>([update = m_updateBanksTree] { return update->Execute(std::nullopt); }));
    // Takes back the refresh counted by the new hand: 4 becomes 5 in the update and 4 again here.
    // The count is read when the step runs, and the test keeps 0 from becoming -1.
    steps.push_back(Action([refreshes] {
        if (refreshes && refreshes->Value() > 0) refreshes->SetValue(refreshes->Value() - 1);
    }));
    steps.push_back(Action([useShuffle] {
        if (useShuffle) useShuffle->SetValue(false);
    }));
    steps.push_back(SetInteractable(m_shufflePowerupButton, true));
    steps.push_back(BoosterUseRecord::NotifyQuest(m_weeklyQuestsObserver, type));
    steps.push_back(BoosterUseRecord::AddUsed(m_usedPowerups, type));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
