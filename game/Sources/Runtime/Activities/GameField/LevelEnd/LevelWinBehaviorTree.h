#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Selectable.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/State/AnyLevelWasPassedState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/commands/Commands/INoResponseCommand.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Core/PlayableEffect.h"

namespace Client::Runtime {

// The win sequence, run by the win check once the level is won. A sequence, in order:
//  1. the focus handler's object off;       7. the win effect played;
//  2. the hand's view off;                  8. the sound LevelBarComplete;
//  3. the open-shop button not interactable; 9. waits until the win effect no longer plays;
//  4. the coins counter's plus off;        10. the board off;
//  5. AnyLevelWasPassedState true;         11. each game-field UI object off;
//  6. the first CompleteLevel haptic row;  12. the level-won popup.
// Step 12 runs m_showLevelWonPopupTree's tree as a node and ends with it when that tree is
// set, else asks ILevelEndPopups::ShowLevelWon and succeeds. An unset object, effect or service skips its step;
// the services left unset are resolved from the scene when it is injected.
class LevelWinBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_gameSceneApplicationQuitHandler;
    Engine::Ref<Engine::GameObject> m_handView;
    Engine::Ref<Engine::Selectable> m_openShopButton;
    Engine::Ref<Engine::GameObject> m_softCurrencyPlus;
    Engine::Ref<Effects::Effect<>> m_winEffect;
    Engine::Ref<Engine::GameObject> m_gameField;
    std::vector<Engine::Ref<Engine::GameObject>> m_gameFieldUIObjects;
    Engine::Ref<Effects::PlayableEffect<PlayOneShotEffectIds::SoundEffect>> m_playOneShotEffect;
    std::shared_ptr<AnyLevelWasPassedState> m_anyLevelWasPassedState;
    std::shared_ptr<Commands::INoResponseCommand<std::optional<Haptic::HapticConfig::HapticEntry>>> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    std::shared_ptr<ILevelEndPopups> m_popups;
    // The level-won popup's tree (ShowPlayNextLevelPopupBehaviorTree).
    Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>> m_showLevelWonPopupTree;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LevelWinBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
