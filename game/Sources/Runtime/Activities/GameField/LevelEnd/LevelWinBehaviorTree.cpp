/*
 * Assembles the win sequence as a list of small steps that switch off input and field objects,
 * play the win feedback, wait for it and then show the popup. Each step holds its own copy of what
 * it needs, so references and services must be set or injected before Build. Apart from the wait
 * and a popup tree, the steps only act and move on.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelWinBehaviorTree.h"

#include "engine/Di/DiContainer.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodePtr;

using Client::Runtime::TreeNodes::Action;

// The object is checked when the step runs, not when the tree is built, so an unset reference
// makes the step do nothing.
NodePtr Deactivate(Engine::Ref<Engine::GameObject> object) {
    return Action([object] {
        if (object) object->SetActive(false);
    });
}

} // namespace

// Points a clone's scene references at the cloned objects. The shared services are not listed
// here, so a clone keeps using the same instances as its source. A new scene reference must be
// added here too.
void LevelWinBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_gameSceneApplicationQuitHandler);
    map.Remap(m_handView);
    map.Remap(m_openShopButton);
    map.Remap(m_softCurrencyPlus);
    map.Remap(m_winEffect);
    map.Remap(m_gameField);
    for (auto& object : m_gameFieldUIObjects) map.Remap(object);
    map.Remap(m_playOneShotEffect);
    map.Remap(m_showLevelWonPopupTree);
}

void LevelWinBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // A value assigned beforehand wins; the container only fills the gaps.
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>())
            m_playOneShotEffect = Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>>(player.get());
    if (!m_anyLevelWasPassedState) m_anyLevelWasPassedState = container.TryResolve<AnyLevelWasPassedState>();
    if (!m_playOneShotHaptic) m_playOneShotHaptic = container.TryResolve<Haptic::PlayOneShotHaptic>();
    if (!m_hapticsConfigurationProvider) m_hapticsConfigurationProvider = container.TryResolve<HapticsConfigurationProvider>();
    if (!m_popups) m_popups = container.TryResolve<ILevelEndPopups>();
}

BehaviorTree::NodePtr LevelWinBehaviorTree::Build() {
    const Engine::Ref<Effects::Effect<>> win = m_winEffect;
    // The quit handler goes off first because it ignores focus changes while inactive; later in
    // the list, a focus loss during the win effect could still report the level as discontinued.
    BehaviorTree::NodeList steps{
        Deactivate(m_gameSceneApplicationQuitHandler),
        Deactivate(m_handView),
        Action([button = m_openShopButton] {
            if (button) button->SetInteractable(false);
        }),
        Deactivate(m_softCurrencyPlus),
        Action([passed = m_anyLevelWasPassedState] {
            if (passed) passed->SetValue(true);
        }),
        Action([haptic = m_playOneShotHaptic, provider = m_hapticsConfigurationProvider] {
            if (haptic && provider) haptic->Execute(provider->FirstEntry(Haptic::HapticConfig::EntryType::CompleteLevel));
        }),
        Action([win] {
            // Must come before the wait below, which passes as soon as the effect is not playing;
            // played after it, the board would vanish without waiting for the effect.
            if (win) win->Play();
        }),
        Action([player = m_playOneShotEffect] {
            if (player) player->Play(PlayOneShotEffectIds::SoundEffect::LevelBarComplete);
        }),
        std::make_shared<BehaviorTree::UntilSuccess>(
            std::make_shared<BehaviorTree::ConditionNode>([win] { return !win || !win->IsPlaying(); })),
        Deactivate(m_gameField),
        Action([objects = m_gameFieldUIObjects] {
            for (const auto& object : objects)
                if (object) object->SetActive(false);
        }),
    };
    // This choice is made while the tree is built, so assigning the popup tree afterwards has no
    // effect on a built sequence.
    if (m_showLevelWonPopupTree)
        steps.push_back(m_showLevelWonPopupTree->Execute());
    else
        steps.push_back(Action([popups = m_popups] {
            if (popups) popups->ShowLevelWon();
        }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
