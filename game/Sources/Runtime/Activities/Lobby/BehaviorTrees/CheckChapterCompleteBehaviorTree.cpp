#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/CheckChapterCompleteBehaviorTree.h"

#include <string>

#include <fmt/format.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowUpdatedHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterAssetNodes.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterProgress.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/MetaProgress.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/System/Errors/AssertionError.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using namespace LobbyNodes;
namespace Chapters = ChapterConfigurationExtensions;
using Sfx = PlayOneShotEffect::SoundEffect;

using ChapterAssetNodes::KeyOf;
using ChapterAssetNodes::NameOf;

Engine::ISettingsStore& Settings() { return Engine::Runtime::Current().Settings(); }

NodePtr PlaySound(Engine::Ref<PlayOneShotEffect> player, Sfx sound) {
    return Action([player, sound] { Engine::Deref(player, "m_playOneShotEffect").Play(sound); });
}

// The chapter tree run as a subtree, built when the step starts.
NodePtr ChapterView(Engine::Ref<InitChapterViewBehaviorTree> view) {
    return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([view] { return Engine::Deref(view, "m_initChapterViewBehaviorTree").Execute(); });
}

} // namespace

void CheckChapterCompleteBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_chapterNameText);
    map.Remap(m_slider);
    map.Remap(m_percentageText);
    map.Remap(m_previousButton);
    map.Remap(m_nextButton);
    map.Remap(m_chapterCompletedEffect);
    map.Remap(m_chapterUnlockedEffect);
    map.Remap(m_playOneShotEffect);
    map.Remap(m_showHexidentsCommand);
    map.Remap(m_showHexidentsWithEffectCommand);
    map.Remap(m_showChapterAnimationCommand);
    map.Remap(m_setAttributeCommand);
    map.Remap(m_loadChapterCompletedOfferCommand);
    map.Remap(m_initChapterViewBehaviorTree);
    map.Remap(m_lobbyInitChapterReadyState);
}

void CheckChapterCompleteBehaviorTree::Awake() {
    const auto require = [this](bool set, const char* name) {
        if (!set) throw AssertionError("CheckChapterCompleteBehaviorTree '" + GetGameObject().Name() + "' has no " + name + ".");
    };
    require(static_cast<bool>(m_chapterNameText), "chapter name text");
    require(static_cast<bool>(m_slider), "slider");
    require(static_cast<bool>(m_percentageText), "percentage text");
    require(static_cast<bool>(m_showHexidentsCommand), "hexidents command");
    require(static_cast<bool>(m_showHexidentsWithEffectCommand), "hexidents-with-effect command");
    require(static_cast<bool>(m_initChapterViewBehaviorTree), "chapter view tree");
    require(static_cast<bool>(m_chapterCompletedEffect), "chapter completed effect");
    require(static_cast<bool>(m_chapterUnlockedEffect), "chapter unlocked effect");
    require(static_cast<bool>(m_showChapterAnimationCommand), "chapter animation command");
    require(static_cast<bool>(m_previousButton), "previous button");
    require(static_cast<bool>(m_nextButton), "next button");
    require(static_cast<bool>(m_lobbyInitChapterReadyState), "LobbyInitChapterReadyState");
    require(static_cast<bool>(m_loadChapterCompletedOfferCommand), "chapter completed offer command");
    require(static_cast<bool>(m_setAttributeCommand), "attribute command");
}

void CheckChapterCompleteBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_playOneShotEffect)
        if (auto player = container.TryResolve<PlayOneShotEffect>()) m_playOneShotEffect = Engine::Ref<PlayOneShotEffect>(player.get());
    if (!m_playOneShotHaptic) m_playOneShotHaptic = container.TryResolve<Haptic::PlayOneShotHaptic>();
    if (!m_hapticsConfigurationProvider) m_hapticsConfigurationProvider = container.TryResolve<HapticsConfigurationProvider>();
    if (!m_chapterAssetCommand) m_chapterAssetCommand = container.TryResolve<IGetChapterAssetCommand>();
    if (!m_sendGenericAnalyticsEventCommand)
        m_sendGenericAnalyticsEventCommand = container.TryResolve<Analytics::SendGenericAnalyticsEventCommand>();
    if (!m_chapterProgressState) m_chapterProgressState = container.TryResolve<ChapterProgressState>();
    if (!m_swipeDetectionState) m_swipeDetectionState = container.TryResolve<SwipeDetectionState>();
    if (!m_playerProfile) m_playerProfile = container.TryResolve<PlayerProfile>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
}

NodePtr CheckChapterCompleteBehaviorTree::SendAnalytics(float newProgress) const {
    const ChaptersConfiguration& chapters = Engine::Deref(m_chaptersConfiguration, "m_chaptersConfiguration");
    const int level = Engine::Deref(m_playerProfile, "m_playerProfile").CurrentLevel();
    const auto chapter = level < 1 ? Chapters::GetChapterByIndex(0, chapters) : Chapters::GetChapterByLevelIndex(level - 1, chapters).second;
    return SendMetaProgress(m_sendGenericAnalyticsEventCommand, NameOf(chapter), newProgress);
}

NodePtr CheckChapterCompleteBehaviorTree::Build() {
    const ChaptersConfiguration& chapters = Engine::Deref(m_chaptersConfiguration, "m_chaptersConfiguration");
    const int level = Engine::Deref(m_playerProfile, "m_playerProfile").CurrentLevel();
    const auto current = Chapters::GetChapterByLevelIndex(level, chapters);
    auto previous = current;
    if (level > 0)
        if (auto before = Chapters::GetPreviousChapter(current.first, chapters)) previous = *before;
    const int c = Chapters::GetChapterIndex(level, chapters)->Value();
    const int previousIndex = Chapters::GetChapterIndexById(previous.first, chapters);
    const int currentIndex = Chapters::GetChapterIndexById(current.first, chapters);
    const int percent = ChapterProgress::Percent(ChapterProgress::StoredPrevious());
    const auto previousAsset = std::make_shared<std::shared_ptr<ChapterAsset>>();
    const auto view = m_initChapterViewBehaviorTree;
    const auto swipe = m_swipeDetectionState;
    const auto progress = m_chapterProgressState;
    const auto completed = m_chapterCompletedEffect;
    const auto unlocked = m_chapterUnlockedEffect;
    const auto player = m_playOneShotEffect;
    const auto animation = m_showChapterAnimationCommand;
    const auto setButtons = [previousButton = m_previousButton, nextButton = m_nextButton](bool previousOn, bool nextOn) {
        return NodeList{Action([previousButton, previousOn] { SetActive(previousButton, previousOn); }),
                        Action([nextButton, nextOn] { SetActive(nextButton, nextOn); })};
    };
    const auto setProgress = [progress](float value) {
        return Action([progress, value] { Engine::Deref(progress, "m_chapterProgressState").SetValue(value); });
    };
    const auto setSwipe = [swipe](bool on) {
        return Action([swipe, on] { Engine::Deref(swipe, "m_swipeDetectionState").SetValue(on); });
    };
    const NodeList hideButtons = setButtons(false, false);
    const NodeList showButtons = setButtons(true, true);
    const NodePtr haptic = m_playOneShotHaptic && m_hapticsConfigurationProvider
                               ? Haptic::PlayOneShotHaptic::PlayAsNode(m_playOneShotHaptic, m_hapticsConfigurationProvider,
                                                                       Haptic::HapticConfig::EntryType::CompleteChapter)
                               : Action([] { Engine::Log::Warning("No haptics for the chapter completion."); });

    const NodeList steps{
        Action([attribute = m_setAttributeCommand, c] { Engine::Deref(attribute, "m_setAttributeCommand").Execute(c); }),
        setSwipe(false),
        ChapterAssetNodes::Fetch(m_chapterAssetCommand, KeyOf(previous.second), previousIndex, previousAsset),
        ChapterAssetNodes::Fetch(m_chapterAssetCommand, KeyOf(current.second), currentIndex),
        hideButtons[0],
        hideButtons[1],
        Action([label = m_chapterNameText, name = NameOf(previous.second)] { SetLabel(label, name + " "); }),
        Action([label = m_percentageText, percent] { SetLabel(label, std::to_string(percent)); }),
        Action([slider = m_slider] { Engine::Deref(slider, "m_slider").SetValue(ChapterProgress::StoredPrevious()); }),
        Action([animation, previousIndex] { Engine::Deref(animation, "m_showChapterAnimationCommand").Execute(previousIndex); }),
        Action([hexidents = m_showHexidentsCommand, previousAsset, c] {
            Engine::Deref(hexidents, "m_showHexidentsCommand").Execute(*previousAsset, c - 1, true);
        }),
        std::make_shared<BehaviorTree::Wait>(1000.0),
        PlaySound(player, Sfx::HexidentCheering),
        Action([withEffect = m_showHexidentsWithEffectCommand] { Engine::Deref(withEffect, "m_showHexidentsWithEffectCommand").Execute(); }),
        setProgress(1.0f),
        std::make_shared<BehaviorTree::Wait>(500.0),
        haptic,
        PlaySound(player, Sfx::ChapterCompleted),
        Play(completed),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>(
            [self = Engine::Ref<CheckChapterCompleteBehaviorTree>(*this)] { return Engine::Deref(self, "the chapter check").SendAnalytics(1.0f); }),
        WaitWhilePlaying(completed),
        Action([] {
            Settings().SetFloat(ShowUpdatedHexidentsCommand::PreviousProgressKey, 0.0f);
            Settings().Save();
        }),
        setProgress(0.0f),
        Play(unlocked),
        PlaySound(player, Sfx::NewChapterUnlocked),
        showButtons[0],
        showButtons[1],
        ChapterView(view),
        setSwipe(true),
        Action([animation, currentIndex] { Engine::Deref(animation, "m_showChapterAnimationCommand").Execute(currentIndex); }),
        WaitWhilePlaying(unlocked),
        std::make_shared<LoggedTaskNode>([offer = m_loadChapterCompletedOfferCommand] {
            return Engine::Deref(offer, "m_loadChapterCompletedOfferCommand").Execute({});
        }),
    };
    NodeList guarded;
    for (std::size_t n = 0; n < steps.size(); ++n)
        guarded.push_back(std::make_shared<Guarded>(fmt::format("Chapter completion step {}", n + 1), steps[n]));
    const NodePtr completion = std::make_shared<BehaviorTree::Sequence>(std::move(guarded));

    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        std::make_shared<Guarded>("The chapter check",
                                  std::make_shared<BehaviorTree::Selector>(NodeList{
                                      std::make_shared<BehaviorTree::Sequence>(NodeList{
                                          Condition([c] { return c > 0 && Settings().GetInt(CurrentChapterKey, 0) < c; }),
                                          completion,
                                      }),
                                      ChapterView(view),
                                  })),
        WaitWhilePlaying(unlocked),
        Action([ready = m_lobbyInitChapterReadyState] { Engine::Deref(ready, "m_lobbyInitChapterReadyState").SetValue(true); }),
        Action([c] {
            Settings().SetInt(CurrentChapterKey, c);
            Settings().Save();
        }),
    });
}

} // namespace Client::Runtime
