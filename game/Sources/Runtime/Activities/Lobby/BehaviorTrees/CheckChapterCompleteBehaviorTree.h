#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/InitChapterViewBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowChapterAnimationCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsWithEffectCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/States/LobbyComponentStates.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/LoadSegmentOfferCommand.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/LiveOps/SetAttributeCommand.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// The lobby's chapter check, once per visit. Fixed at build: the chapter c holding the current
// level, the one before it (the same one at level 0), their positions and the percentage of
// the stored "previous_progress". The root: when c > 0 and the stored "current_chapter" (read
// then; 0 when missing) is below c, the completion of the chapter before c, else the chapter
// view; then a wait for the unlocked effect, LobbyInitChapterReadyState := true and
// "current_chapter" := c saved. The completion's 32 steps each run guarded: a failing one is
// logged with its number and the sequence goes on, so the ready flag always comes. Awake
// asserts the fourteen scene references. The services are injected unless set.
class CheckChapterCompleteBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* CurrentChapterKey = "current_chapter";

    Engine::Ref<Engine::TextLabel> m_chapterNameText;
    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::TextLabel> m_percentageText;
    Engine::Ref<Engine::GameObject> m_previousButton;
    Engine::Ref<Engine::GameObject> m_nextButton;
    Engine::Ref<Effects::Effect<>> m_chapterCompletedEffect;
    Engine::Ref<Effects::Effect<>> m_chapterUnlockedEffect;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    std::shared_ptr<IGetChapterAssetCommand> m_chapterAssetCommand;
    Engine::Ref<ShowHexidentsCommand> m_showHexidentsCommand;
    Engine::Ref<ShowHexidentsWithEffectCommand> m_showHexidentsWithEffectCommand;
    Engine::Ref<ShowChapterAnimationCommand> m_showChapterAnimationCommand;
    Engine::Ref<SetAttributeCommand> m_setAttributeCommand;
    Engine::Ref<LoadSegmentOfferCommand> m_loadChapterCompletedOfferCommand;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    Engine::Ref<InitChapterViewBehaviorTree> m_initChapterViewBehaviorTree;
    Engine::Ref<LobbyInitChapterReadyState> m_lobbyInitChapterReadyState;
    std::shared_ptr<ChapterProgressState> m_chapterProgressState;
    std::shared_ptr<SwipeDetectionState> m_swipeDetectionState;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;

    // "Meta_Progress" naming the chapter of the level before the current one (the first
    // chapter below level 1).
    BehaviorTree::NodePtr SendAnalytics(float newProgress) const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CheckChapterCompleteBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
