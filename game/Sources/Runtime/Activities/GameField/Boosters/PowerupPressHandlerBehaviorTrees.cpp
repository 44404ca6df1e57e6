/*
 * Builds the press trees of the hammer and hand buttons, which differ only in input mode, cancel
 * bar, sound and appearance effect. Inject gathers a tree's fields into a BoosterPressServices,
 * lets that resolve them and copies the results back. Build gathers the fields again and passes
 * them to BoosterPress::Build with a callback that returns the Arm sequence. Inject therefore has
 * to come before Build, or the services reach the press tree unresolved.
 */
#include "game/Sources/Runtime/Activities/GameField/Boosters/PowerupPressHandlerBehaviorTrees.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/Boosters/BoosterUseRecord.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

namespace BoosterPress {

BehaviorTree::NodePtr Arm(Engine::Ref<CurrentInputModeState> inputMode, InputMode mode, Engine::Ref<PowerupHudBehaviorTree> hideUi,
                          Engine::Ref<Engine::GameObject> cancelUi, Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> sounds,
                          PlayOneShotEffectIds::SoundEffect sound, Engine::Ref<Effects::Effect<>> appearance) {
    // hideUi is checked while this sequence is being built, whereas inputMode, cancelUi and
    // appearance are tested when their own nodes run.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        PowerupHud::SetInputMode(inputMode, mode),
        PowerupHud::RunDetached(hideUi),
        PowerupHud::SetActive(cancelUi, true),
        BoosterUseRecord::PlaySound(sounds, sound),
        std::make_shared<BehaviorTree::ActionNode>([appearance] {
            if (appearance) appearance->Play();
        }),
    });
}

} // namespace BoosterPress

namespace {

// The press services of a tree whose fields carry the shared names.
template <typename Tree>
BoosterPressServices ServicesOf(const Tree& tree) {
    // Fields are matched by name because the two press trees declare them separately and share no
    // base that holds them. A service added to BoosterPressServices needs a line here and, if it
    // is resolved from the container, one in InjectInto as well.
    BoosterPressServices services;
    services.m_playerProfile = tree.m_playerProfile;
    services.m_gameConfigurationProvider = tree.m_gameConfigurationProvider;
    services.m_softCurrencyCounterViewState = tree.m_softCurrencyCounterViewState;
    services.m_shopActiveState = tree.m_shopActiveState;
    services.m_sendCurrencyTransactionAnalyticsEventCommand = tree.m_sendCurrencyTransactionAnalyticsEventCommand;
    services.m_levelMovesState = tree.m_levelMovesState;
    services.m_sendShopOpenAnalyticsEventCommand = tree.m_sendShopOpenAnalyticsEventCommand;
    services.m_sendScreenInteractionAnalyticsEventCommand = tree.m_sendScreenInteractionAnalyticsEventCommand;
    services.m_sendBoosterUpdateAnalyticsEventCommand = tree.m_sendBoosterUpdateAnalyticsEventCommand;
    services.m_sendGenericAnalyticsEventCommand = tree.m_sendGenericAnalyticsEventCommand;
    services.m_gameModeState = tree.m_gameModeState;
    return services;
}

// Copies back what the services resolved.
template <typename Tree>
void InjectInto(Tree& tree, Engine::DiContainer& container) {
    // Starting from the tree's present fields lets the services see what is already set. The
    // object is local, so only the copies below keep what it resolved for the later Build.
    BoosterPressServices services = ServicesOf(tree);
    services.Inject(container);
    // m_softCurrencyCounterViewState is passed in but not copied back: it is a scene Ref, kept up
    // to date by RemapPressReferences.
    tree.m_playerProfile = services.m_playerProfile;
    tree.m_gameConfigurationProvider = services.m_gameConfigurationProvider;
    tree.m_shopActiveState = services.m_shopActiveState;
    tree.m_sendCurrencyTransactionAnalyticsEventCommand = services.m_sendCurrencyTransactionAnalyticsEventCommand;
    tree.m_levelMovesState = services.m_levelMovesState;
    tree.m_sendShopOpenAnalyticsEventCommand = services.m_sendShopOpenAnalyticsEventCommand;
    tree.m_sendScreenInteractionAnalyticsEventCommand = services.m_sendScreenInteractionAnalyticsEventCommand;
    tree.m_sendBoosterUpdateAnalyticsEventCommand = services.m_sendBoosterUpdateAnalyticsEventCommand;
    tree.m_sendGenericAnalyticsEventCommand = services.m_sendGenericAnalyticsEventCommand;
    tree.m_gameModeState = services.m_gameModeState;
}

template <typename Tree>
void RemapPressReferences(Tree& tree, const Engine::CloneMap& map) {
    // Covers the Refs both press trees have in common; each caller adds its own cancel bar and
    // effect. The shared_ptr services are not remapped, so a clone goes on using the same
    // instances as its source.
    map.Remap(tree.m_softCurrencyCounterViewState);
    map.Remap(tree.m_playOneShotEffect);
    map.Remap(tree.m_currentInputModeState);
    map.Remap(tree.m_hideUiTree);
}

} // namespace

void HammerPowerupPressHandlerBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    // Clone copies the Refs unchanged, so a new Ref field must be added here or in the shared
    // helper, or the clone keeps pointing at the source's object.
    RemapPressReferences(*this, map);
    map.Remap(m_hammerCancelUi);
    map.Remap(m_hammerCancelUiAppearanceEffect);
}

void HammerPowerupPressHandlerBehaviorTree::Inject(Engine::DiContainer& container) {
    // The base call keeps the injection that ComponentBehaviorTree does for itself, which this
    // override would otherwise replace.
    ComponentBehaviorTree::Inject(container);
    InjectInto(*this, container);
}

BehaviorTree::NodePtr HammerPowerupPressHandlerBehaviorTree::Build() {
    // The services are copied now, but the callback captures this and reads the Refs only when it
    // is called, so the component must still exist then.
    return BoosterPress::Build(ServicesOf(*this), BoosterType::Hammer, [this] {
        return BoosterPress::Arm(m_currentInputModeState, InputMode::HammerPowerup, m_hideUiTree, m_hammerCancelUi, m_playOneShotEffect,
                                 PlayOneShotEffectIds::SoundEffect::ThorPopup, m_hammerCancelUiAppearanceEffect);
    });
}

void HandPowerupPressHandlerBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    RemapPressReferences(*this, map);
    map.Remap(m_handCancelUi);
    map.Remap(m_handCancelUiAppearanceEffect);
}

void HandPowerupPressHandlerBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    InjectInto(*this, container);
}

BehaviorTree::NodePtr HandPowerupPressHandlerBehaviorTree::Build() {
    // Like the hammer's callback, this one reads the hand's Refs through this at the time of the
    // call.
    return BoosterPress::Build(ServicesOf(*this), BoosterType::Hand, [this] {
        return BoosterPress::Arm(m_currentInputModeState, InputMode::HandPowerup, m_hideUiTree, m_handCancelUi, m_playOneShotEffect,
                                 PlayOneShotEffectIds::SoundEffect::PowerUpIntro, m_handCancelUiAppearanceEffect);
    });
}

} // namespace Client::Runtime
