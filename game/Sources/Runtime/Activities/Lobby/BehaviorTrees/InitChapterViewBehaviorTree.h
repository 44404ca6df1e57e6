#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowParatroopersCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/States/LobbyComponentStates.h"
#include "game/Sources/Runtime/Activities/Lobby/States/SelectedChapterState.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/SetLockedIslandGraphicsCommand.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/State/BackgroundStates.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

// Draws the player's chapter c (the one holding the current level), once per lobby visit.
// Fixed at build: c and its chapter, first/last chapter, the stored "previous_progress" p and
// its percentage. A sequence: the theme fetched (kept), its ambience on the lobby-ambient
// channel at ChapterMusicVolume, the name "Name ", the progress view on, the percentage, the
// slider at the stored progress, every island off and island c on, the previous arrow off in
// the first chapter and the next one off in the last, SelectedChapterState := c, the next
// chapter's theme fetched ahead with the locked look on island c + 1 (or, in the last of
// several chapters, on c − 1), the paratroopers when there are hexidents to drop onto (their
// delay kept), and — when the level's
// progress is above p — the delay into LobbyHexidentsFlyDelayState and "Meta_Progress"; then
// the hexidents filled up to it. A level outside every chapter (c = −1) is logged and shows
// chapter 0's island and hexidents without the locked look or the paratroopers.
// A failing step fails the tree. The services are injected unless set.
class InitChapterViewBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::TextLabel> m_chapterNameText;
    Engine::Ref<Engine::TextLabel> m_percentageText;
    Engine::Ref<Engine::Slider> m_slider;
    Engine::Ref<Engine::GameObject> m_chapterProgressView;
    Engine::Ref<Engine::GameObject> m_previousButton;
    Engine::Ref<Engine::GameObject> m_nextButton;
    Engine::Ref<Effects::Effect<>> m_sliderFakeFillEffect; // held, not used
    Engine::Ref<IslandsState> m_islandsState;
    Engine::Ref<LobbyHexidentsFlyDelayState> m_lobbyHexidentsFlyDelayState;
    Engine::Ref<SetLockedIslandGraphicsCommand> m_setLockedIslandGraphicsCommand;
    Engine::Ref<ShowParatroopersCommand> m_showParatroopersCommand;
    Engine::Ref<ShowHexidentsCommand> m_showHexidentsCommand;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    std::shared_ptr<SelectedChapterState> m_selectedChapterState;
    std::shared_ptr<IGetChapterAssetCommand> m_getChapterAssetCommand;
    std::shared_ptr<Analytics::SendGenericAnalyticsEventCommand> m_sendGenericAnalyticsEventCommand;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;

    // "Meta_Progress" naming the chapter that holds the current level.
    BehaviorTree::NodePtr SendAnalytics(float newProgress) const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitChapterViewBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
