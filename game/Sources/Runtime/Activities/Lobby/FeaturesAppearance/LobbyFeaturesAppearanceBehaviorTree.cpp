/*
 * Puts the lobby's features before the player one at a time: tutorials, unclaimed rewards, the
 * race and win-streak popups, the rate-us request and, if none of those was shown, the special
 * offers. Build() joins the steps into one sequence. Unlock levels are read while that sequence is
 * built, the profile's state largely when a step runs. Steps report through Shown() that something
 * appeared, and the offers at the end depend on it. Popups started through HandOver run outside
 * this tree, which follows them by watching their scenes load and unload. Inject() has to fill the
 * services before Build() uses them.
 */
#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/LobbyFeaturesAppearanceBehaviorTree.h"

#include <algorithm>
#include <exception>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/Activities/ChangeNamePopup/ApplyNameChangeBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/ShopTabButton.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/LobbyNodes.h"
#include "game/Sources/Runtime/Activities/RateUs/RateUsPopupTrees.h"
#include "game/Sources/Runtime/Activities/SpecialOffer/LobbyOfferSequence.h"
#include "game/Sources/Runtime/Activities/Streak/LobbyButton/StreakLobbyButtonBehaviorTree.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/AlwaysSuccess.h"
#include "packages/behaviortree/Core/Nodes/Tasks/Timers/Wait.h"
#include "game/Sources/Runtime/System/Trees/Sequence.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using LobbyNodes::Action;
using LobbyNodes::Condition;

using Client::Runtime::TreeNodes::Sequence;
// A feature step: its conditions decide whether it shows anything; it always succeeds.
NodePtr Step(NodeList steps) { return std::make_shared<BehaviorTree::AlwaysSuccess>(Sequence(std::move(steps))); }

bool SceneLoaded(const std::string& scene) { return BehaviorTree::Engine::EngineBT::SceneManagerBT::IsSceneLoadedAsNode(scene)->Check(); }
NodePtr WaitLoaded(std::string scene) {
    // Goes before WaitUnloaded when a popup was just opened: until its scene has loaded it also
    // counts as unloaded, and the order would move on too early.
    return LobbyNodes::WaitUntil([scene = std::move(scene)] { return SceneLoaded(scene); });
}
NodePtr WaitUnloaded(std::string scene) {
    return LobbyNodes::WaitUntil([scene = std::move(scene)] { return !SceneLoaded(scene); });
}

// Runs a tree of the scene, built (or taken from its cache) when the node starts.
class RunTree final : public BehaviorTree::INode {
public:
    RunTree(std::function<NodePtr()> build) : m_build(std::move(build)) {}
    void OnStart() override {
        // Building at the start and not earlier means a tree whose step is stopped by a condition
        // is not asked for its nodes at all. Execute() relies on this having run.
        m_node = m_build();
        m_node->OnStart();
    }
    BehaviorTree::NodeStatus Execute() override { return m_node->Execute(); }
    void OnEnd() override {
        // The node is missing if OnEnd comes without a start, or if building it threw.
        if (m_node) m_node->OnEnd();
    }

private:
    std::function<NodePtr()> m_build;
    NodePtr m_node;
};

template <typename Tree>
NodePtr Run(const Engine::Ref<Tree>& tree, const char* name) {
    // The result is dropped on purpose: this checks the reference while the order is being built,
    // and not only when the step is reached. The name is kept as a bare pointer, so pass a string
    // literal.
    Engine::Deref(tree, name);
    return std::make_shared<RunTree>([tree, name] { return Engine::Deref(tree, name).Execute(); });
}

// Hands a tree to its own run instruction; this tree follows it by its scene only.
template <typename Tree>
NodePtr HandOver(std::shared_ptr<Tree> tree, Engine::Ref<BehaviorTree::Engine::BehaviorTreeRunInstruction> run, const char* name) {
    // Succeeds as soon as the tree is started, not when it is done, so callers add their own waits
    // for the scene. Both references are looked up only when the action runs, which means a
    // missing opener does not matter while the step's conditions fail.
    return Action([tree = std::move(tree), run = std::move(run), name] {
        Engine::Deref(run, name).Run(Engine::Deref(tree, name).Execute());
    });
}

// The racer key of the stage's player, none when no racer is marked as the player.
std::optional<int> PlayerRacer(const RaceStage& stage) {
    for (const auto& [key, racer] : stage.Racers)
        if (racer && racer->IsPlayer) return key;
    return std::nullopt;
}

// Notes when its target has come to an end, whichever way.
class Finishing final : public BehaviorTree::INode {
public:
    Finishing(BehaviorTree::NodePtr target, std::shared_ptr<bool> finished) : m_target(std::move(target)), m_finished(std::move(finished)) {}
    void OnStart() override {
        *m_finished = false;
        m_target->OnStart();
    }
    BehaviorTree::NodeStatus Execute() override {
        const BehaviorTree::NodeStatus status = m_target->Execute();
        // Failure counts as an end just as success does. A run that is broken off through OnEnd
        // while still running leaves the flag false.
        if (status != BehaviorTree::NodeStatus::Running) *m_finished = true;
        return status;
    }
    void OnEnd() override { m_target->OnEnd(); }

private:
    BehaviorTree::NodePtr m_target;
    std::shared_ptr<bool> m_finished;
};

} // namespace

// A plain copy would share the two state pointers with the original, and a tutorial shown by one
// would then hold back the offers of the other. The clone gets fresh states, both starting at
// false.
std::shared_ptr<Engine::Component> LobbyFeaturesAppearanceBehaviorTree::Clone() const {
    auto copy = std::make_shared<LobbyFeaturesAppearanceBehaviorTree>(*this);
    copy->m_anyTutorialShown = std::make_shared<ValueState<bool>>(false);
    copy->m_finished = std::make_shared<bool>(false);
    return copy;
}

// Points the scene references at the cloned objects. A new Engine::Ref field needs its line here,
// or the clone would go on using the original's object.
void LobbyFeaturesAppearanceBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_inputBlocker);
    map.Remap(m_newAvatarTree);
    map.Remap(m_weeklyQuestsTutorialBehaviorTree);
    map.Remap(m_dailyChallengeTutorialBehaviorTree);
    map.Remap(m_leagueTutorialBehaviorTree);
    map.Remap(m_streakTutorialBehaviorTree);
    map.Remap(m_raceTutorialBehaviorTree);
    map.Remap(m_winnersWheelTutorialBehaviorTree);
    map.Remap(m_raceRunInstruction);
    map.Remap(m_streakRunInstruction);
    map.Remap(m_showLevelCompletedOfferBehaviorTree);
    map.Remap(m_showAppStartOfferBehaviorTree);
    map.Remap(m_showCoinsBalanceChangedOfferBehaviorTree);
}

void LobbyFeaturesAppearanceBehaviorTree::Inject(Engine::DiContainer& c) {
    ComponentBehaviorTree::Inject(c);
    const auto resolve = [&c](auto& field) {
        using T = typename std::decay_t<decltype(field)>::element_type;
        // A field that is already set is kept, so values given beforehand take precedence over the
        // container. A service the container lacks stays null, and the steps deal with that
        // themselves.
        if (!field) field = c.TryResolve<T>();
    };
    resolve(m_sceneLoader);
    resolve(m_playerProfile);
    resolve(m_gameConfigurationProvider);
    resolve(m_raceConfigurationProvider);
    resolve(m_streaksConfigurationProvider);
    resolve(m_rateUsConfigurationProvider);
    resolve(m_anyLevelWasPassedState);
    resolve(m_lteAutoShowNumberState);
    resolve(m_specialOfferReceivedState);
    resolve(m_openRaceFromNotificationState);
    resolve(m_numOfLobbyVisitsState);
    resolve(m_sendFunnelAnalyticsEventCommand);
    // Has to come after m_sceneLoader is resolved, because the opener made here takes a copy of
    // that pointer.
    if (!m_openRaceBehaviorTree) {
        Engine::Ref<PlayOneShotEffect> player;
        Engine::ResolveIfUnset(player, c);
        m_openRaceBehaviorTree = RaceOpener(m_sceneLoader, c.TryResolve<Analytics::ISendScreenInteractionAnalyticsEventCommand>(), player);
    }
    resolve(m_openStreakPopup);
}

// The node holds the shared state and not this component. It stands after the part that shows
// something, so a step stopped earlier does not set the flag.
NodePtr LobbyFeaturesAppearanceBehaviorTree::Shown() const {
    return Action([shown = m_anyTutorialShown] { shown->SetValue(true); });
}

std::function<bool()> LobbyFeaturesAppearanceBehaviorTree::LevelWon() const {
    // Without the state the answer is no, which keeps the features that need a won level hidden.
    return [state = m_anyLevelWasPassedState] { return state && state->Value(); };
}

// The required level is fixed when the condition is made, the player's level is read when it is
// asked. With 15 required, 14 fails and 15 passes.
std::function<bool()> LobbyFeaturesAppearanceBehaviorTree::LevelAtLeast(int level) const {
    return [profile = m_playerProfile, level] { return profile->CurrentLevel() >= level; };
}

NodePtr LobbyFeaturesAppearanceBehaviorTree::Build() {
    // Checked once for the whole order, since the steps below use the profile without a check of
    // their own.
    Engine::Deref(m_playerProfile, "m_playerProfile");
    const auto blocker = [this](bool on) { return Action([object = m_inputBlocker, on] { TreeNodes::SetActive(object, on); }); };
    // The list is evaluated from top to bottom, so the Show methods run now, in this order, and
    // only return nodes. A Step cannot stop the sequence, but the daily challenge's part can, and
    // then the offers are skipped as well. The input blocker is on only while the order waits for
    // the weekly quests scene to go.
    return std::make_shared<Finishing>(Sequence({
        blocker(false),
        Run(m_newAvatarTree, "m_newAvatarTree"),
        ShowChangeName(),
        ShowWeeklyQuestsTutorial(),
        ShowDailyChallengeTutorial(),
        ShowLeagueTutorial(),
        ShowStreakTutorial(),
        ShowRaceTutorial(),
        ShowWinnersWheelTutorial(),
        CheckUnclaimedWeeklyQuests(),
        ProcessRaceNotifications(),
        ShowUnclaimedRaceReward(),
        blocker(true),
        WaitUnloaded(TutorialScenes::WeeklyQuests),
        blocker(false),
        ShowAvailableLte(),
        blocker(true),
        blocker(false),
        ShowRateUs(),
        LobbyNodes::If([shown = m_anyTutorialShown] { return !shown->Value(); },
                       LobbyOfferSequence::AsNode(Run(m_showLevelCompletedOfferBehaviorTree, "m_showLevelCompletedOfferBehaviorTree"),
                                                  Run(m_showAppStartOfferBehaviorTree, "m_showAppStartOfferBehaviorTree"),
                                                  Run(m_showCoinsBalanceChangedOfferBehaviorTree, "m_showCoinsBalanceChangedOfferBehaviorTree"),
                                                  m_specialOfferReceivedState)),
    }), m_finished);
}

NodePtr LobbyFeaturesAppearanceBehaviorTree::ShowChangeName() {
    // First use of the configuration provider during the build; the methods called after this one
    // rely on the check and use it directly.
    const int level = Engine::Deref(m_gameConfigurationProvider, "m_gameConfigurationProvider").Configuration()->ChangeNameLevel;
    const std::string scene = ApplyNameChangeBehaviorTree::SceneName;
    // NameChanged is set once the popup's scene is gone, whatever the player did in it, so the
    // popup is not offered again. The flag is written last: leaving before the popup closes keeps
    // it due for a later visit.
    return Step({
        Condition(LevelAtLeast(level)),
        Condition([profile = m_playerProfile] { return !profile->NameChanged; }),
        Condition(LevelWon()),
        Engine::Deref(m_sceneLoader, "m_sceneLoader").LoadScene(scene),
        Shown(),
        Action([send = m_sendFunnelAnalyticsEventCommand] {
            Engine::Deref(send, "m_sendFunnelAnalyticsEventCommand").Execute({"Tutorial_Change_Name", "Lobby", GameMode::Journey});
        }),
        WaitLoaded(scene),
        WaitUnloaded(scene),
        Action([profile = m_playerProfile] { profile->NameChanged = true; }),
    });
}

NodePtr LobbyFeaturesAppearanceBehaviorTree::ShowWeeklyQuestsTutorial() {
    const int level = m_gameConfigurationProvider->Configuration()->WeeklyQuestsTutorialLevel;
    // A profile without quest data counts as locked and can get the tutorial. Shown() follows the
    // tutorial, so one that fails does not hold back the offers.
    return Step({
        Condition([profile = m_playerProfile] { return !profile->WeeklyQuests() || !profile->WeeklyQuests()->Unlocked; }),
        Condition(LevelAtLeast(level)),
        Condition(LevelWon()),
        Run(m_weeklyQuestsTutorialBehaviorTree, "m_weeklyQuestsTutorialBehaviorTree"),
        Shown(),
    });
}

NodePtr LobbyFeaturesAppearanceBehaviorTree::ShowDailyChallengeTutorial() {
    const int level = m_gameConfigurationProvider->Configuration()->DailyChallengeUnlockLevel;
    // A Step succeeds whether or not it showed anything, so this flag carries the difference out
    // to the last condition. It is shared by the nodes and cleared at the start, because the same
    // tree may run more than once.
    auto ran = std::make_shared<bool>(false);
    // A bare sequence and not a Step, as its failure is what ends the whole order. The flag is set
    // before the tutorial runs, so even a tutorial that fails ends the visit's features.
    return Sequence({
        Action([ran] { *ran = false; }),
        Step({
            Condition([profile = m_playerProfile] { return !profile->DailyChallengeData() || !profile->DailyChallengeData()->Unlocked; }),
            Condition(LevelAtLeast(level)),
            Condition(LevelWon()),
            Action([ran] { *ran = true; }),
            Run(m_dailyChallengeTutorialBehaviorTree, "m_dailyChallengeTutorialBehaviorTree"),
            Shown(),
        }),
        // After the daily challenge's tutorial nothing more appears in this visit.
        Condition([ran] { return !*ran; }),
    });
}

NodePtr LobbyFeaturesAppearanceBehaviorTree::ShowLeagueTutorial() {
    const int level = m_gameConfigurationProvider->Configuration()->LeagueUnlockLevel;
    // Looked up once during the build; the condition and both switches below use this same button.
    Engine::Ref<Engine::Selectable> shopButton = ShopTabButton::Find();
    const auto interactable = [shopButton](bool on) {
        return Action([shopButton, on] {
            if (shopButton) shopButton->SetInteractable(on);
        });
    };
    return Step({
        Condition([profile = m_playerProfile] { return !profile->LeagueTutorialShown; }),
        Condition(LevelAtLeast(level)),
        Condition(LevelWon()),
        Condition([shopButton] {
            // This condition stands behind the others so that the warning is logged only when the
            // tutorial was really due.
            if (!shopButton) Engine::Log::Warning("The lobby has no shop tab button; the league tutorial is skipped.");
            return static_cast<bool>(shopButton);
        }),
        interactable(false),
        Run(m_leagueTutorialBehaviorTree, "m_leagueTutorialBehaviorTree"),
        Shown(),
        WaitUnloaded(TutorialScenes::League),
        interactable(true),
    });
}

NodePtr LobbyFeaturesAppearanceBehaviorTree::ShowStreakTutorial() {
    // Used twice: for the player's level and for deciding whether the streak button shows.
    const int level = m_gameConfigurationProvider->Configuration()->StreakUnlockLevel;
    return Step({
        Condition([profile = m_playerProfile] { return !profile->StreakTutorialShown; }),
        Condition(LevelAtLeast(level)),
        Condition(LevelWon()),
        // The tutorial waits for a press on the streak button, which shows only while a streak
        // runs: without one it would hold the lobby for ever.
        Condition([profile = m_playerProfile, level] { return StreakLobbyButtonShown(profile.get(), level); }),
        Run(m_streakTutorialBehaviorTree, "m_streakTutorialBehaviorTree"),
        Shown(),
    });
}

NodePtr LobbyFeaturesAppearanceBehaviorTree::ShowRaceTutorial() {
    // Read once during the build. A provider that throws counts as having no race, so the error
    // costs only this tutorial and not the rest of the order.
    bool active = false;
    try {
        active = m_raceConfigurationProvider && m_raceConfigurationProvider->ActiveConfiguration();
    } catch (const std::exception& error) {
        Engine::Log::Info("No race configuration for the race tutorial: {}", error.what());
    }
    return Step({
        Condition([profile = m_playerProfile] { return !profile->RaceData || !profile->RaceData->Unlocked; }),
        Condition([active] { return active; }),
        Condition(LevelWon()),
        Run(m_raceTutorialBehaviorTree, "m_raceTutorialBehaviorTree"),
        Shown(),
    });
}

NodePtr LobbyFeaturesAppearanceBehaviorTree::ShowWinnersWheelTutorial() {
    const int level = m_gameConfigurationProvider->Configuration()->WinnersWheelUnlockLevel;
    // Missing wheel data counts as locked. With an unlock level of 20, a player at 20 who has won
    // a level gets the tutorial, and one at 19 does not.
    return Step({
        Condition([profile = m_playerProfile] { return !profile->WinnersWheelData() || !profile->WinnersWheelData()->Unlocked; }),
        Condition(LevelAtLeast(level)),
        Condition(LevelWon()),
        Run(m_winnersWheelTutorialBehaviorTree, "m_winnersWheelTutorialBehaviorTree"),
        Shown(),
    });
}

NodePtr LobbyFeaturesAppearanceBehaviorTree::CheckUnclaimedWeeklyQuests() {
    // Asks for neither a level nor a win, only for a reward that is present and not claimed; empty
    // entries are ignored. The opener's Execute() is called while the order is built, not when the
    // step starts as with Run.
    return Step({
        Condition([profile = m_playerProfile] {
            const auto& quests = profile->WeeklyQuests();
            if (!quests) return false;
            const auto& rewards = quests->UnclaimedWeeklyRewards();
            return std::any_of(rewards.begin(), rewards.end(), [](const auto& reward) { return reward && !reward->Claimed; });
        }),
        Engine::Deref(m_openWeeklyQuestsPopupTree, "m_openWeeklyQuestsPopupTree").Execute(),
        Shown(),
        WaitLoaded(TutorialScenes::WeeklyQuests),
        WaitUnloaded(TutorialScenes::WeeklyQuests),
    });
}

NodePtr LobbyFeaturesAppearanceBehaviorTree::ProcessRaceNotifications() {
    // The request is cleared before the race is checked, so it is used up even when no stage is
    // running and does not open a race on a later visit. The two stage conditions must keep their
    // order: the second reads RaceData without a check because the first has made sure of it.
    return Step({
        Condition([state = m_openRaceFromNotificationState] { return state && state->Value(); }),
        Action([state = m_openRaceFromNotificationState] { state->SetValue(false); }),
        Condition([profile = m_playerProfile] { return profile->RaceData && profile->RaceData->StageStarted; }),
        Condition([profile = m_playerProfile] { return !profile->RaceData->StageFinished; }),
        HandOver(m_openRaceBehaviorTree, m_raceRunInstruction, "the race opener"),
        Shown(),
        WaitLoaded(TutorialScenes::Race),
        WaitUnloaded(TutorialScenes::Race),
    });
}

NodePtr LobbyFeaturesAppearanceBehaviorTree::ShowUnclaimedRaceReward() {
    const auto& race = m_playerProfile->RaceData;
    // Decided from the profile while the order is built, not when the step is reached. With
    // winners 3, 5 and 8, a player keyed 5 has won and one keyed 4 has not.
    bool won = false;
    if (race && race->StageStarted && race->StageFinished && race->CurrentRaceStage) {
        const RaceStage& stage = *race->CurrentRaceStage;
        if (const std::optional<int> player = PlayerRacer(stage))
            won = std::find(stage.WinnersIds.begin(), stage.WinnersIds.end(), *player) != stage.WinnersIds.end();
        else
            Engine::Log::Warning("The finished race stage has no racer marked as the player; the unclaimed race win is skipped.");
    }
    // An empty action succeeds, so the order goes on; a null node would have no place in the
    // sequence.
    if (!won) return Action([] {});
    // After the race scene has gone the step pauses and looks again, so a race scene loaded again
    // during the pause is waited for too.
    return Step({
        HandOver(m_openRaceBehaviorTree, m_raceRunInstruction, "the race opener"),
        Shown(),
        WaitLoaded(TutorialScenes::Race),
        WaitUnloaded(TutorialScenes::Race),
        std::make_shared<BehaviorTree::Wait>(1000.0),
        WaitUnloaded(TutorialScenes::Race),
    });
}

// The inner sequence fails whenever the popup is not due; the wrapper keeps that from ending the
// order before the rate-us request.
NodePtr LobbyFeaturesAppearanceBehaviorTree::ShowAvailableLte() { return std::make_shared<BehaviorTree::AlwaysSuccess>(TryShowStreakLte()); }

NodePtr LobbyFeaturesAppearanceBehaviorTree::TryShowStreakLte() {
    const auto configuration = m_gameConfigurationProvider->Configuration();
    const int maxPerSession = configuration->MaxLteAutoShowPerSession;
    const int autoShowNumber = configuration->StreakAutoShowNumber;
    // 0: no limit; -1: never; N > 0: at most N automatic showings in this run.
    const auto gate = [count = m_lteAutoShowNumberState, maxPerSession] {
        if (maxPerSession == -1) return false;
        // With a limit of 2, counts 0 and 1 pass and 2 is refused. Values below -1 also fall under
        // no limit.
        return maxPerSession <= 0 || count->Value() < maxPerSession;
    };
    const auto due = [profile = m_playerProfile, streaks = m_streaksConfigurationProvider, visits = m_numOfLobbyVisitsState, autoShowNumber] {
        const auto& streak = profile->Streak();
        // A configured number of 0 turns automatic showing off; other values have no effect here.
        // The checks on the streak and its id come first because the later ones read the streak.
        if (!streak || !streak->Id() || !streak->Unlocked || streak->Finished() || streak->Joined() || autoShowNumber == 0) return false;
        std::shared_ptr<const StreakConfiguration> active;
        try {
            active = Engine::Deref(streaks, "m_streaksConfigurationProvider").ActiveConfiguration();
        } catch (const std::exception& error) {
            Engine::Log::Warning("The win streak's configuration is not available: {}", error.what());
        }
        // Reached with nothing set when the lookup threw, which then simply means not due.
        if (!active) return false;
        const int shown = streak->LteAutoShowNumber;
        // The special values are the reverse of those in the gate above: here -1 means no limit
        // and 0 means never. A limit of 3 allows showings while 0, 1 or 2 have been counted.
        const auto below = [shown](int limit) { return limit == -1 || shown < limit; };
        const int visit = visits ? visits->Value() : 0;
        // One counter is held against two limits. With 1 for the game start and 3 for the return
        // to the lobby, a streak shown once is refused on visit 1 and allowed on visit 2. A
        // missing visit state counts as a game start.
        return visit <= 1 ? below(active->StreakAutoShowNumberOnGameStart) : below(active->StreakAutoShowNumberOnExitToLobby);
    };
    return Sequence({
        Condition(gate),
        Condition(due),
        Action([count = m_lteAutoShowNumberState, profile = m_playerProfile] {
            // Counted before the popup is handed over, so an opening that fails still uses up a
            // showing. One count limits the run, the other belongs to the streak in the profile.
            count->SetValue(count->Value() + 1);
            ++profile->Streak()->LteAutoShowNumber;
        }),
        HandOver(m_openStreakPopup, m_streakRunInstruction, "the win-streak popup opener"),
        Shown(),
        WaitLoaded(TutorialScenes::Streak),
        WaitUnloaded(TutorialScenes::Streak),
    });
}

NodePtr LobbyFeaturesAppearanceBehaviorTree::ShowRateUs() {
    const auto configuration = Engine::Deref(m_rateUsConfigurationProvider, "m_rateUsConfigurationProvider").Configuration();
    if (!configuration) {
        Engine::Log::Warning("No rate-us configuration; the rate-us request is skipped.");
        return Action([] {});
    }
    // A copy, so the conditions keep the rules that were valid at the build even if the provider's
    // configuration changes later.
    const RateUsConfiguration rules = *configuration;
    const int levelAtBuild = m_playerProfile->CurrentLevel();
    NodeList steps{
        Condition([profile = m_playerProfile, rules] {
            // With a ShowCount of 3, the request may come while 0, 1 or 2 showings are counted.
            return !profile->RateUsUsed && profile->CurrentLevel() >= rules.UnlockLevel && profile->SessionsCount >= rules.MinSessionCount &&
                   profile->RateUsShowCount < rules.ShowCount;
        }),
        Condition([profile = m_playerProfile, rules] {
            // A last level of 0 means not shown yet, so no interval applies. After a showing at
            // level 20 with an interval of 10, the next can come at level 30.
            return profile->RateUsLastShowLevel == 0 || profile->CurrentLevel() >= profile->RateUsLastShowLevel + rules.ShowLevelInterval;
        }),
        Condition([won = LevelWon(), rules] { return !rules.ShowAfterWinLevel || won(); }),
    };
    // Each wait passes at once if its scene is not loaded; otherwise the request holds back until
    // that popup has closed.
    for (const char* scene : {TutorialScenes::Race, TutorialScenes::Streak, TutorialScenes::WeeklyQuests, "DailyRewardsPopup", TutorialScenes::DailyChallenge})
        steps.push_back(WaitUnloaded(scene));
    // A condition and not a wait: if this scene is loaded by now, the request is dropped for this
    // visit without being counted.
    steps.push_back(Condition([] { return !SceneLoaded("Activity_Main"); }));
    steps.push_back(Action([profile = m_playerProfile, levelAtBuild] {
        ++profile->RateUsShowCount;
        // Stores the level from the build, so the next interval is measured from there even if the
        // player's level has changed since.
        profile->RateUsLastShowLevel = levelAtBuild;
    }));
    steps.push_back(Engine::Deref(m_sceneLoader, "m_sceneLoader").LoadScene(RateUsPopupSceneName));
    // Holds back the offers that follow. No wait comes after it, so the order can finish while the
    // popup is still open.
    steps.push_back(Shown());
    return Step(std::move(steps));
}

} // namespace Client::Runtime
