#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowChapterAnimationCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/States/SelectedChapterState.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/SetLockedIslandGraphicsCommand.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "game/Sources/Runtime/System/State/CurrentActivityState.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"
#include "packages/effects/Tween/ColorTweenEffect.h"

namespace Client::Runtime {

// Shows the chapter at the given index (disable-cache on: a tree per run). Fixed at build: the
// active chapter (the one holding the player's level), chapter i, whether i is completed, the
// percentage of the stored "previous_progress" and the selected chapter's IsNext. A sequence:
// the name labels emptied, the hexidents off, chapter i's theme fetched (a failure ends the
// tree), the island colour effects aimed (next island, island i), then the completed, current
// or locked branch, the progress bar on only for the active chapter, and the transition (next
// fades for a step forward, previous ones for a step back): swiping and both arrows off, fade
// in, island i shown, the hexidents (completed or current), and — only while the current
// activity is still "Lobby", else Failure here — the unlocked or locked colour, fade out,
// swiping and both arrows on again. The services are injected unless set.
class ShowChapterBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<int> {
public:
    Engine::Ref<Engine::TextLabel> m_chapterNameText;
    Engine::Ref<Engine::TextLabel> m_chapterNameLockedText;
    Engine::Ref<Engine::TextLabel> m_chapterNameFinishedText;
    Engine::Ref<Engine::GameObject> m_hexidentsParent;
    Engine::Ref<Effects::Effect<>> m_nextFadeInEffect;
    Engine::Ref<Effects::Effect<>> m_nextFadeOutEffect;
    Engine::Ref<Effects::Effect<>> m_prevFadeInEffect;
    Engine::Ref<Effects::Effect<>> m_prevFadeOutEffect;
    Engine::Ref<Effects::Tween::ImageColorEffect> m_lockedEffect;
    Engine::Ref<Effects::Tween::ImageColorEffect> m_unlockedEffect;
    Engine::Ref<Engine::Button> m_nextButton;
    Engine::Ref<Engine::Button> m_prevButton;
    Engine::Ref<Engine::GameObject> m_progressBar;
    Engine::Ref<ShowHexidentsCommand> m_showHexidentsCommand;
    Engine::Ref<ShowChapterAnimationCommand> m_showChapterAnimationCommand;
    Engine::Ref<Engine::GameObject> m_animatedIsland; // not used by the tree
    Engine::Ref<IslandsState> m_islandsState;
    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::TextLabel> m_percentageText;
    Engine::Ref<SetLockedIslandGraphicsCommand> m_setLockedIslandGraphicsCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<SelectedChapterState> m_selectedChapterState;
    std::shared_ptr<ICurrentActivityState> m_currentActivityState;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    std::shared_ptr<SwipeDetectionState> m_swipeDetectionState;
    std::shared_ptr<IGetChapterAssetCommand> m_getChapterAssetsCommand;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowChapterBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build(int chapterIndex) override;
};

} // namespace Client::Runtime
