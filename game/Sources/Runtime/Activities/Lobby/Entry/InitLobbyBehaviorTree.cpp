/*
 * Prepares the lobby on waking and builds the behaviour tree that reveals it. Awake settles saved
 * quests, the daily challenge and the fade targets; Build then reads the level and the stored
 * progress, sends the analytics event and returns the sequence of steps, with ShowLobbyAppearance
 * supplying the map part. Plain values such as the level and the chapter index are fixed while the
 * tree is built, whereas state objects are read and written when a step runs. The steps capture
 * copies of the fields they need instead of the component itself.
 */
#include "game/Sources/Runtime/Activities/Lobby/Entry/InitLobbyBehaviorTree.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/Activities/Lobby/Entry/LobbyEntryRules.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/ChapterProgress.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/ChapterConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfiguration.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/Analytics.h"
#include "game/Sources/Runtime/System/Analytics/SendGenericAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendLiveEventAnalyticsEventCommands.h"
#include "game/Sources/Runtime/System/Interfaces/IWeeklyQuestsObserver.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"
#include "game/Sources/Runtime/System/State/ActivityStates.h"
#include "game/Sources/Runtime/System/State/AnyLevelWasPassedState.h"
#include "game/Sources/Runtime/System/State/ExitToLobbySourceState.h"
#include "game/Sources/Runtime/System/State/GameModeState.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "game/Sources/Runtime/System/Trees/Sequence.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using LobbyNodes::Action;
using LobbyNodes::If;
using LobbyNodes::Play;
using LobbyNodes::SetActive;
using LobbyNodes::WaitUntil;
namespace EngineBT = BehaviorTree::Engine::EngineBT;

// Holds a chapter index. It is read twice, once while the tree is built and once when the chapter
// is shown, with 0 as the default both times.
constexpr const char* CurrentChapterKey = "current_chapter";
constexpr const char* NavigationScene = "LobbyNavigation";

using Client::Runtime::TreeNodes::Sequence;

// A step whose failure is logged; the entry goes on.
NodePtr GoOn(const char* what, NodePtr step) {
    // The selector reaches the log action only when the step fails, and the success of that action
    // is what the enclosing sequence sees. The text is kept as a bare pointer, so pass a string
    // literal or something else that outlives the tree.
    return std::make_shared<BehaviorTree::Selector>(NodeList{
        std::move(step),
        Action([what] { Engine::Log::Error("The lobby entry: {} failed; going on", what); }),
    });
}

// A component tree run as a subtree, made when the node starts (none set: Success).
template <typename Tree>
NodePtr Subtree(Engine::Ref<Tree> tree) {
    // Execute is called when the node starts and not while the outer tree is built, so the subtree
    // is made from the state that earlier steps have left.
    return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([tree]() -> NodePtr {
        if (!tree) return Action([] {});
        return tree->Execute();
    });
}

NodePtr WaitForNavigation() {
    // The check node is made once and shared with the condition, which calls Check directly on
    // each poll instead of running it as a step of the tree.
    auto loaded = EngineBT::SceneManagerBT::IsSceneLoadedAsNode(NavigationScene);
    return WaitUntil([loaded] { return loaded->Check(); });
}

// Only the entry at `index` of a list with more than one object is on.
void ShowOnly(const std::shared_ptr<BehaviorTree::StateList<Engine::Ref<Engine::GameObject>>>& list, int index) {
    // A list with a single object is left as it is, whatever the index, so a lone background is
    // not switched off.
    if (!list || list->Count()->Value() <= 1) return;
    int i = 0;
    // With three objects and index 1 the calls are off, on, off. An index outside the list
    // switches every object off.
    for (const auto& object : list->Value()) SetActive(object, i++ == index);
}

// The parameters are taken by value because the coroutine goes on after its first suspension, when
// references to the caller's variables could dangle.
Engine::Task<> ShowChapter(std::shared_ptr<IGetChapterAssetCommand> get, Engine::Ref<ShowHexidentsCommand> show,
                           Engine::Ref<IslandsState> islands, std::string key, int index, bool oldOnly) {
    std::shared_ptr<ChapterAsset> asset = co_await Engine::Deref(get, "m_getChapterAssetCommand").Execute(key, {});
    Engine::Deref(show, "m_showHexidentsCommand").Execute(std::move(asset), index, oldOnly);
    if (!islands) co_return;
    // Only the matching island is switched on here. The others are dark because an earlier step of
    // ShowLobbyAppearance switched them all off, so that step has to stay ahead of this one.
    int i = 0;
    for (const auto& island : islands->Value())
        if (i++ == index) SetActive(island, true);
}

// Covers both a null chapter and a chapter without a key, so the keys can be taken while the tree
// is built, even with no chapters configured.
std::string KeyOf(const std::shared_ptr<ChapterConfiguration>& chapter) {
    return chapter && chapter->AssetBundleKey() ? *chapter->AssetBundleKey() : std::string();
}

} // namespace

// Points the scene references of a clone at the clone's own objects. A new Ref field has to be
// added here, or a copy keeps the reference it was copied with. The shared_ptr fields are left
// out, so a clone and its source share those objects.
void InitLobbyBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    ComponentBehaviorTree::RemapReferences(map);
    map.Remap(m_levelText);
    map.Remap(m_hardLevelGo);
    map.Remap(m_slider);
    map.Remap(m_percentageText);
    map.Remap(m_islandShadow);
    map.Remap(m_inputBlocker);
    map.Remap(m_loadingPanel);
    map.Remap(m_uiCanvasGroup);
    map.Remap(m_hideInstantEffect);
    map.Remap(m_hideLevelUiEffect);
    map.Remap(m_showLobbyEffect);
    map.Remap(m_showUiEffect);
    for (auto& effect : m_nextCanvasGroupFadeEffects) map.Remap(effect);
    map.Remap(m_currentGroupFadeEffect);
    map.Remap(m_currentLevelGroupFadeEffect);
    map.Remap(m_checkChapterCompleteBehaviorTree);
    map.Remap(m_initChapterButtonsBehaviorTree);
    map.Remap(m_loadChaptersBehaviorTree);
    map.Remap(m_raceLevelUpRunInstruction);
    map.Remap(m_streakRunInstruction);
    map.Remap(m_showHexidentsCommand);
    map.Remap(m_loadChapterIslandCommand);
    map.Remap(m_backgroundView);
    map.Remap(m_lobbyInitChapterReadyState);
    map.Remap(m_lobbyHexidentsFlyDelayState);
    map.Remap(m_islandsState);
}

// Fields that were set beforehand keep their value. The features, race and streak trees and
// m_settings are not asked of the container here; the code that uses them copes with null.
void InitLobbyBehaviorTree::Inject(Engine::DiContainer& c) {
    ComponentBehaviorTree::Inject(c);
    // The field's own element type decides what is asked of the container, so a new shared_ptr
    // field needs just one more line below.
    const auto resolve = [&c](auto& field) {
        using T = typename std::decay_t<decltype(field)>::element_type;
        if (!field) field = c.TryResolve<T>();
    };
    resolve(m_getChapterAssetCommand);
    resolve(m_sendGenericAnalyticsEventCommand);
    resolve(m_sendEventStartAnalyticsEventCommand);
    resolve(m_playerProfile);
    resolve(m_chaptersConfiguration);
    resolve(m_levelsConfiguration);
    resolve(m_levelsOrderConfiguration);
    resolve(m_gameConfigurationProvider);
    resolve(m_dailyChallengeConfigurationProvider);
    resolve(m_dailyChallengeGeneralConfigurationProvider);
    resolve(m_raceConfigurationProvider);
    resolve(m_avatarsCollection);
    // The built-in collection stands in when the container has none, so the unlock check gets a
    // collection either way.
    if (!m_avatarsCollection) m_avatarsCollection = AvatarsCollection::BuiltIn();
    resolve(m_weeklyQuestsObserver);
    resolve(m_numOfLobbyVisitsState);
    resolve(m_showLobbyNavigationEffectsState);
    resolve(m_lobbyNavigationBlockState);
    resolve(m_currentIslandsBackgroundState);
    resolve(m_nextIslandBackgroundState);
    resolve(m_levelBackgroundState);
    resolve(m_swipeDetectionState);
    resolve(m_gameModeState);
    resolve(m_switchedFromDifferentActivityState);
    resolve(m_nextActivityIsReadyState);
    resolve(m_exitToLobbySourceState);
    resolve(m_anyLevelWasPassedState);
    // This field is a Ref and not a shared_ptr, so it cannot go through the helper above and is
    // wrapped by hand from the resolved pointer.
    if (!m_backgroundView)
        if (const auto view = c.TryResolve<BackgroundView>()) m_backgroundView = Engine::Ref<BackgroundView>(view.get());
}

// The three steps work on fields that Inject fills, so injection has to come first. Each step
// returns early when something it needs is absent.
void InitLobbyBehaviorTree::Awake() {
    ComponentBehaviorTree::Awake();
    ApplySavedWeeklyQuests();
    UpdateDailyChallenge();
    WireFades();
}

Engine::ISettingsStore& InitLobbyBehaviorTree::Settings() const {
    return m_settings ? *m_settings : Engine::Runtime::Current().Settings();
}

void InitLobbyBehaviorTree::ApplySavedWeeklyQuests() {
    if (!m_playerProfile || m_playerProfile->SavedWeeklyQuestsProgress.empty()) return;
    // Returning before the clear below keeps the progress in the profile, so a later wake with an
    // observer can still deliver it.
    if (!m_weeklyQuestsObserver) {
        Engine::Log::Error("The lobby entry: no weekly-quests observer; the saved quest progress is kept");
        return;
    }
    for (const auto& [quest, value] : m_playerProfile->SavedWeeklyQuestsProgress) {
        // The try block sits inside the loop so that one failing quest does not cost the remaining
        // ones their notification.
        try {
            m_weeklyQuestsObserver->Notify(quest, value);
        } catch (...) {
            Engine::Log::Exception(std::current_exception(), "the weekly quest " + quest);
        }
    }
    // Clearing waits until the loop has ended and also drops quests whose notification threw, so
    // no entry is delivered again at the next wake.
    m_playerProfile->SavedWeeklyQuestsProgress.clear();
}

void InitLobbyBehaviorTree::UpdateDailyChallenge() {
    if (!m_playerProfile || !m_gameConfigurationProvider) return;
    const auto game = m_gameConfigurationProvider->Configuration();
    const int level = m_playerProfile->CurrentLevel();
    // The unlock level itself already counts as unlocked: with a value of 20, level 19 returns
    // here and level 20 goes on.
    if (!game || level < game->DailyChallengeUnlockLevel) return;
    const auto data = m_playerProfile->DailyChallengeData();
    if (!data) return;
    const Engine::DateTime now = Engine::DateTime::Now();
    // Year and month are compared together, since the month alone would take a December for the
    // December of the year before.
    if (data->ActiveMonth().Year() == now.Year() && data->ActiveMonth().Month() == now.Month()) return;
    // Read before StartNewMonth so that it describes the data as it was: never unlocked and
    // without milestones. Only such a first start sends the event below.
    const bool isNew = !data->Unlocked && (!data->Milestones() || data->Milestones()->empty());
    const auto month = m_dailyChallengeConfigurationProvider ? m_dailyChallengeConfigurationProvider->Configuration() : nullptr;
    const auto general =
        m_dailyChallengeGeneralConfigurationProvider ? m_dailyChallengeGeneralConfigurationProvider->Configuration() : nullptr;
    // StartNewMonth takes both configurations by reference, so neither may be null. The stored
    // month is not touched on this path, and the next wake tries again.
    if (!month || !general) {
        Engine::Log::Error("The lobby entry: no daily-challenge configuration; the month is not started");
        return;
    }
    data->StartNewMonth(*month, *general);
    if (!isNew || !m_sendEventStartAnalyticsEventCommand) return;
    // Read after StartNewMonth, so it is the target of the last milestone as the new month has it,
    // or 0 when there are no milestones.
    const int target = data->Milestones() && !data->Milestones()->empty() ? data->Milestones()->back().Target : 0;
    // The level is sent as the player sees it, one above the stored number: 20 in the profile goes
    // out as 21, in line with the level label in Build.
    m_sendEventStartAnalyticsEventCommand->Execute({"DailyChallenge", month->Id().value_or(""), "Lobby",
                                                    Analytics::MakeAnalyticsPayload({{"level", ::SolVendar::Analytics::PayloadValue(level + 1)},
                                                                                    {"subtype", ::SolVendar::Analytics::PayloadValue(target)}}),
                                                    GameMode::DailyChallenge, "challenge_id"});
}

void InitLobbyBehaviorTree::WireFades() {
    // The view may come from the container and not from the scene, which is why the groups are
    // assigned in code. Without a view the effects keep the groups they have.
    if (!m_backgroundView) return;
    for (const auto& fade : m_nextCanvasGroupFadeEffects)
        if (fade) fade->m_canvasGroup = m_backgroundView->m_nextBiomeCanvasGroup;
    if (m_currentGroupFadeEffect) m_currentGroupFadeEffect->m_canvasGroup = m_backgroundView->m_backgroundCanvasGroup;
    if (m_currentLevelGroupFadeEffect) m_currentLevelGroupFadeEffect->m_canvasGroup = m_backgroundView->m_levelCanvasGroup;
}

void InitLobbyBehaviorTree::SendLobbyEnterAnalytics() {
    if (!m_sendGenericAnalyticsEventCommand) return;
    // Build sends this event before the tree raises the visit count, so the number does not
    // include the current visit: on the first entry it is still 0.
    const int visits = m_numOfLobbyVisitsState ? m_numOfLobbyVisitsState->Value() : 0;
    const LevelExitSource exit = m_exitToLobbySourceState ? m_exitToLobbySourceState->Value() : LevelExitSource::PressHome;
    Analytics::AnalyticsEventData event("Screen_Shown");
    // The step that sets the journey mode has not run yet, so the event carries the mode that was
    // in force when the tree was built. Journey is the value only when that state says so or is
    // absent.
    event.GameType = Analytics::GameModeName(m_gameModeState ? m_gameModeState->Value() : GameMode::Journey);
    event.ScreenName = "Lobby";
    event.Payload = Analytics::MakeAnalyticsPayload({{"source", ::SolVendar::Analytics::PayloadValue(LobbyEntryRules::EnterSource(visits, exit))}});
    m_sendGenericAnalyticsEventCommand->Execute(std::move(event));
}

// The configurations are read once here, while the profile and the passed-level state go in as
// shared pointers. The returned function is called more than once: when the pending flag is set
// and again when input is released.
std::function<bool()> InitLobbyBehaviorTree::AnyUnlockAvailable() {
    LobbyEntryRules::UnlockInputs inputs;
    inputs.game = m_gameConfigurationProvider ? m_gameConfigurationProvider->Configuration() : nullptr;
    if (m_raceConfigurationProvider) {
        // A throwing provider leaves activeRace at its default, and the other inputs are still
        // filled in.
        try {
            inputs.activeRace = m_raceConfigurationProvider->ActiveConfiguration();
        } catch (const std::exception& error) {
            // Before live operations answer there is no race to introduce.
            Engine::Log::Warning("The lobby entry: no race configuration yet ({})", error.what());
        }
    }
    inputs.profile = m_playerProfile;
    inputs.anyLevelWasPassed = m_anyLevelWasPassedState;
    inputs.avatars = m_avatarsCollection;
    return LobbyEntryRules::AnyUnlockAvailable(std::move(inputs));
}

NodePtr InitLobbyBehaviorTree::Build() {
    const int level = m_playerProfile ? m_playerProfile->CurrentLevel() : 0;
    // Stays false when a configuration is missing, when no record is found and when the lookup
    // throws, so the badge is then switched off.
    bool hard = false;
    try {
        if (m_levelsConfiguration && m_levelsOrderConfiguration)
            if (const auto record = LevelConfigurationExtensions::LevelConfiguration(*m_levelsConfiguration, *m_levelsOrderConfiguration, level))
                hard = record->IsHard();
    } catch (const std::exception& error) {
        Engine::Log::Error("The lobby entry: no level record for level {} ({}); no hard badge", level, error.what());
    }
    // One stored value feeds both displays: the slider takes it unchanged and the label takes the
    // result of Percent.
    const float previous = Settings().GetFloat("previous_progress", 0.0f);
    const int percent = ChapterProgress::Percent(previous);
    SendLobbyEnterAnalytics();

    const auto switched = m_switchedFromDifferentActivityState;
    const auto isSwitched = [switched] { return switched && switched->Value(); };
    // ShowLobbyAppearance is called while this list is being put together, so what it reads
    // directly dates from before the first step. The input blocker switched on here stays on until
    // the release step at the end of that subtree.
    return Sequence({
        Action([mode = m_gameModeState] {
            if (mode) mode->SetValue(GameMode::Journey);
        }),
        std::make_shared<BehaviorTree::Selector>(NodeList{
            Sequence({LobbyNodes::Condition(isSwitched), Play(m_hideInstantEffect)}),
            Play(m_hideLevelUiEffect),
        }),
        Action([text = m_levelText, level] {
            // Levels count from 0 in the profile and from 1 on screen, so level 0 reads "Level 1".
            if (text) text->SetText("Level " + std::to_string(level + 1));
        }),
        Action([shadow = m_islandShadow] { SetActive(shadow, true); }),
        Action([visits = m_numOfLobbyVisitsState] {
            if (visits) visits->SetValue(visits->Value() + 1);
        }),
        Action([blocker = m_inputBlocker] { SetActive(blocker, true); }),
        Action([badge = m_hardLevelGo, hard] { SetActive(badge, hard); }),
        Action([text = m_percentageText, percent] {
            if (text) text->SetText(std::to_string(percent));
        }),
        Action([slider = m_slider, previous] {
            if (slider) slider->SetValue(previous);
        }),
        EngineBT::SceneManagerBT::SetActiveSceneAsNode(std::string("Lobby")),
        ShowLobbyAppearance(),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([features = m_featuresAppearanceTree]() -> NodePtr {
            // The features tree is made only when this node starts, after the reveal has ended, so
            // it builds on the state the reveal has left.
            if (!features) return Action([] {});
            return features->Execute();
        }),
    });
}

NodePtr InitLobbyBehaviorTree::ShowLobbyAppearance() {
    // An empty configuration replaces a missing one, so the code and the steps below can ask for
    // Count without testing for null.
    const auto chapters = m_chaptersConfiguration ? m_chaptersConfiguration : std::make_shared<ChaptersConfiguration>();
    const int level = m_playerProfile ? m_playerProfile->CurrentLevel() : 0;
    // The lookup is skipped for an empty configuration. Otherwise a negative result means that no
    // chapter holds the level, and the check below turns it into 0 so that it is never used as an
    // index.
    int c = chapters->Count() == 0 ? 0 : ChapterConfigurationExtensions::GetChapterIndex(level, *chapters)->Value();
    if (c < 0) {
        Engine::Log::Error("The lobby entry: level {} is in no chapter; chapter 0 is shown", level);
        c = 0;
    }
    const int s = Settings().GetInt(CurrentChapterKey, 0);
    const auto current = chapters->GetChapterByIndex(c);
    // The current chapter is the fallback: it stays in place at level 0, without chapters, and
    // when no earlier chapter is found.
    std::shared_ptr<ChapterConfiguration> previousChapter = current;
    if (level >= 1 && chapters->Count() > 0)
        if (const auto pair = ChapterConfigurationExtensions::GetPreviousChapter(
                ChapterConfigurationExtensions::GetChapterIdByIndex(c, *chapters), *chapters))
            previousChapter = pair->second;
    // Kept on the heap because the steps run after this function has returned. One step writes the
    // flag and later ones read it through their own copies of the pointer.
    const auto pending = std::make_shared<bool>(false);
    // Fixed for the whole entry: a stored index of 3 with the player in chapter 2 gives true,
    // while 2 and 2 gives false.
    const bool storedAbove = s > c;
    const auto anyUnlock = AnyUnlockAvailable();

    const auto switched = m_switchedFromDifferentActivityState;
    const auto isSwitched = [switched] { return switched && switched->Value(); };
    const auto ui = m_uiCanvasGroup;
    const auto swipe = m_swipeDetectionState;
    const auto settings = m_settings;
    // Reads the setting again when the chapter is shown, as it may have changed since the tree was
    // built. It repeats the fallback of Settings() on a captured pointer, so the step does not
    // depend on the component.
    const auto storedChapter = [settings] {
        return (settings ? *settings : Engine::Runtime::Current().Settings()).GetInt(CurrentChapterKey, 0);
    };
    const auto island = m_loadChapterIslandCommand;
    const auto islands = m_islandsState;
    const auto loadingPanel = m_loadingPanel;
    const auto showLobby = m_showLobbyEffect;
    const auto showUi = m_showUiEffect;

    const auto release = [blocker = m_inputBlocker, block = m_lobbyNavigationBlockState] {
        if (block) block->SetValue(false);
        SetActive(blocker, false);
    };
    const auto ready = m_lobbyInitChapterReadyState;
    // Makes a new wait node at each call, because both branches of the release need one of their
    // own. With no ready state set the wait is over at once.
    const auto waitReady = [ready] { return WaitUntil([ready] { return !ready || ready->Value(); }); };

    NodeList steps{
        WaitForNavigation(),
        Action([ready = m_nextActivityIsReadyState] {
            // Set as soon as the navigation scene is there, before any island is loaded, so
            // whatever waits for this flag is not held up by the loading.
            if (ready) ready->SetValue(true);
        }),
        Action([effects = m_showLobbyNavigationEffectsState] {
            if (effects) effects->SetValue(true);
        }),
        std::make_shared<BehaviorTree::Wait>(100),
        Action([tree = m_raceLevelUpTree, run = m_raceLevelUpRunInstruction] {
            // The tree is handed to its own run instruction and this step ends when Run returns,
            // so the reveal does not wait for the result. The streak tree below is started in the
            // same way.
            if (tree && run) run->Run(tree->Execute());
        }),
        std::make_shared<BehaviorTree::Wait>(100),
        Action([tree = m_streakLobbyButtonProgressBehaviorTree, run = m_streakRunInstruction] {
            if (tree && run) run->Run(tree->Execute());
        }),
        Action([pending, anyUnlock, storedAbove] { *pending = storedAbove && anyUnlock(); }),
        If([pending] { return *pending; }, Action([ui, swipe] {
               // Hides the interface and stops touches and swipes while an unlock is pending. Its
               // counterpart is the first branch of the release step, which plays showUi, turns
               // swiping back on and restores the raycasts.
               if (ui) {
                   ui->SetBlocksRaycasts(false);
                   ui->SetAlpha(0.0f);
               }
               if (swipe) swipe->SetValue(false);
           })),
        If(isSwitched, Play(m_hideInstantEffect)),
        If(isSwitched, Sequence({
                           Action([loadingPanel, chapters] {
                               // The panel appears only when there is exactly one chapter. The
                               // step after the islands switches it off without asking, which does
                               // no harm if it was never on.
                               if (chapters->Count() == 1) SetActive(loadingPanel, true);
                           }),
                           GoOn("the chapters' loading", Subtree(m_loadChaptersBehaviorTree)),
                       })),
        // Every island in chapter order; a failed one is logged and leaves its slot empty.
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([island, chapters]() -> NodePtr {
            // The list is built when this node starts, after the chapters' loading step, and the
            // loads run one after another. ShowChapter later picks an island by its position, so
            // the order of this loop matters.
            NodeList loads;
            for (std::size_t i = 0; i < chapters->Count(); ++i)
                loads.push_back(GoOn("a chapter's island", std::make_shared<LoggedTaskNode>(
                                                               [island, pair = (*chapters->ChaptersOrder)[i]]() -> Engine::Task<> {
                                                                   // Each task holds its own copy of the chapter pair,
                                                                   // so it does not refer back to the list while it
                                                                   // runs.
                                                                   return Engine::Deref(island, "m_loadChapterIslandCommand").Execute(pair, {});
                                                               })));
            return Sequence(std::move(loads));
        }),
        Action([loadingPanel] { SetActive(loadingPanel, false); }),
        Action([islands] {
            if (!islands) return;
            // Switches off all islands, since ShowChapter only switches one on.
            for (const auto& object : islands->Value()) SetActive(object, false);
        }),
        GoOn("the chapter's showing",
             std::make_shared<LoggedTaskNode>([=, get = m_getChapterAssetCommand, show = m_showHexidentsCommand,
                                               currentKey = KeyOf(current), previousKey = KeyOf(previousChapter)] {
                 // A stored index below the current one means that the player has moved on since
                 // it was saved, so the chapter before is shown first and the completion step
                 // comes later. With 1 stored and c = 2, island 1 is shown; with 2 stored, island
                 // 2.
                 if (storedChapter() < c) return ShowChapter(get, show, islands, previousKey, c - 1, true);
                 return ShowChapter(get, show, islands, currentKey, c, true);
             })),
        If(isSwitched, Sequence({
                           EngineBT::WaitForFrameAsNode(),
                           Play(showLobby),
                           If([pending] { return !*pending; }, Play(showUi)),
                           LobbyNodes::WaitWhilePlaying(showLobby),
                       })),
        WaitForNavigation(),
        GoOn("the chapter completion", Subtree(m_checkChapterCompleteBehaviorTree)),
        Action([list = m_currentIslandsBackgroundState, c] { ShowOnly(list, c); }),
        Action([list = m_nextIslandBackgroundState, c] { ShowOnly(list, c); }),
        Action([list = m_levelBackgroundState, c] { ShowOnly(list, c); }),
        GoOn("the chapter buttons", Subtree(m_initChapterButtonsBehaviorTree)),
    };
    // The release runs whatever happened since the islands.
    NodePtr releaseStep = std::make_shared<BehaviorTree::Selector>(NodeList{
        Sequence({
            LobbyNodes::Condition(anyUnlock),
            waitReady(),
            Action([release, storedAbove, showUi, swipe, ui] {
                // This branch runs when anyUnlock holds at this moment; the question is asked anew
                // and the pending flag is not used. When it does not hold, the selector falls
                // through to the plain release below.
                release();
                if (storedAbove) {
                    if (showUi) showUi->Play();
                    if (swipe) swipe->SetValue(true);
                }
                // Done whether or not the stored chapter was above the current one, so the
                // interface takes touches again on every pass through this branch.
                if (ui) ui->SetBlocksRaycasts(true);
            }),
        }),
        Sequence({waitReady(), Action(release)}),
    });
    NodePtr reveal = Sequence(std::move(steps));
    // A failing step ends the reveal sequence early. AlwaysSuccess hides that failure from the
    // outer sequence; without it the release would be skipped, leaving the input blocker on and
    // navigation blocked.
    return Sequence({
        std::make_shared<BehaviorTree::AlwaysSuccess>(std::move(reveal)),
        std::move(releaseStep),
    });
}

} // namespace Client::Runtime
