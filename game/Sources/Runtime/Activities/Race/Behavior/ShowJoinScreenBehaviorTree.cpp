/*
 * Fills the join screen in a single action: the event timer, one card per stage and the repeat
 * tag. Build takes the RaceStageInForce snapshot, and the action later pairs each card with a
 * stage through CardStage and draws it with FillCard. Fields of the race record, such as
 * CurrentStageIndex, are read when the action runs. ChestStage is the matching lookup for the
 * chest tooltips.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/ShowJoinScreenBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"
#include "game/Sources/Runtime/Activities/Race/View/JoinScreenView.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

// Null stands for an absent list, a negative k and a k past the end alike. The pointer leads into
// the configuration, so the caller must keep that alive while using it.
const StageConfiguration* Regular(const RaceConfiguration& configuration, int k) {
    if (!configuration.RegularStages || k < 0 || static_cast<std::size_t>(k) >= configuration.RegularStages->size()) return nullptr;
    return &(*configuration.RegularStages)[static_cast<std::size_t>(k)];
}

const StageConfiguration* Ftue(const RaceConfiguration& configuration) { return configuration.FtueStage ? &*configuration.FtueStage : nullptr; }

void FillCard(JoinStageView& card, const StageConfiguration& stage, int k, int current, int count, bool repeat) {
    // Once current has run past the cards, the last one stands in as current: with 4 cards and
    // current 6, card 3 gets full opacity outside a repeat stage, yet still shows as complete,
    // because the images below compare k with current itself.
    const bool isCurrent = k == current || (current >= count && k == count - 1);
    TreeNodes::SetActive(card.CompleteImage(), k < current);
    TreeNodes::SetActive(card.ChestImage(), k >= current);
    TreeNodes::SetActive(card.ChestDimmedImage(), k < current);
    if (const auto& timer = card.TimerView()) {
        // In a repeat stage no card counts as the running one, so every card's timer is hidden and
        // every card is dimmed.
        if (isCurrent && !repeat) {
            Engine::Deref(timer->Show(), "Show").Execute();
        } else {
            Engine::Deref(timer->Hide(), "Hide").Execute();
        }
        // The duration is set on hidden timers too, so a timer holds its own card's value
        // whichever branch ran.
        Engine::Deref(timer->Set(), "Set").Execute(Engine::TimeSpan::FromSeconds(stage.StageDuration));
    }
    TreeNodes::SetActive(card.LockImage(), k > current);
    if (card.CanvasGroup()) card.CanvasGroup()->SetAlpha(isCurrent && !repeat ? 1.0f : 0.5f);
    if (card.RequiredLevelsText()) card.RequiredLevelsText()->SetText(std::to_string(stage.WinCompleteLevels));
    int coins = 0;
    const int* found = stage.WinReward ? stage.WinReward->Find("coins") : nullptr;
    // A stage without a win reward and a reward without "coins" end up the same: the error is
    // logged with the card's name and the text reads 0.
    if (found) {
        coins = *found;
    } else {
        Engine::Log::Error("{} ({})", ShowJoinScreenBehaviorTree::MissingCoinsMessage, card.GetGameObject().Name());
    }
    if (card.RewardText()) card.RewardText()->SetText(std::to_string(coins));
    // Switched on last, when its content is in place; this also brings back a card that an earlier
    // run had hidden.
    card.GetGameObject().SetActive(true);
}

} // namespace

const StageConfiguration* ShowJoinScreenBehaviorTree::CardStage(const RaceConfiguration& configuration, const RaceData& race, int k) {
    // The first-time stage takes the place of RegularStages[0] and shifts nothing: card 0 shows
    // FtueStage while card 1 still shows RegularStages[1]. If FtueStage is unset the result is
    // null, with no fall back to the regular list.
    if (k == 0 && (!race.FtuePassed || race.RaceIncludeFtueStage)) return Ftue(configuration);
    return Regular(configuration, k);
}

const StageConfiguration* ShowJoinScreenBehaviorTree::ChestStage(const RaceConfiguration& configuration, const RaceData& race, int k) {
    // Unlike CardStage, this ignores RaceIncludeFtueStage: once the first-time stage is passed,
    // chest 0 lists the reward of RegularStages[0].
    if (k == 0 && !race.FtuePassed) return Ftue(configuration);
    return Regular(configuration, k);
}

void ShowJoinScreenBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr ShowJoinScreenBehaviorTree::Build() {
    const RaceStageInForce inForce = RaceStageInForce::Read(Engine::Deref(m_raceConfigurationProvider, "m_raceConfigurationProvider"),
                                                            Engine::Deref(m_playerProfile, "m_playerProfile"));
    // The snapshot is captured by value, so its shared pointer keeps the configuration alive for
    // the raw stageConfiguration pointer that leads into it.
    return TreeNodes::Action([view = m_joinScreenView, inForce] {
        JoinScreenView& screen = Engine::Deref(view, "m_joinScreenView");
        screen.GetGameObject().SetActive(true);
        const auto& configuration = inForce.configuration;
        const auto& race = inForce.race;
        // The cards and the repeat tag are switched off explicitly, since they could otherwise
        // keep what an earlier run left on the screen.
        if (!configuration || !race) {
            Engine::Log::Error("Race join screen: no race configuration in force; no stage is shown");
            for (const auto& card : screen.JoinStageViews())
                if (card) card->GetGameObject().SetActive(false);
            TreeNodes::SetActive(screen.RepeatTag(), false);
            return;
        }
        if (const auto& timer = screen.TimerView()) {
            if (race->EventStarted) {
                // StartCommand gets the moment the event ends: a start at 10:00 with a Duration of
                // 3600 seconds counts down to 11:00. Before the start, the branch below passes the
                // plain length instead.
                Engine::Deref(timer->StartCommand(), "StartCommand").Execute(race->EventStartTime + Engine::TimeSpan::FromSeconds(configuration->Duration));
            } else {
                Engine::Deref(timer->Set(), "Set").Execute(Engine::TimeSpan::FromSeconds(configuration->Duration));
            }
        }
        // May be null even with a configuration and a race present; repeat is then false, so the
        // tag branch below never dereferences it.
        const StageConfiguration* inForceStage = inForce.stageConfiguration;
        const bool repeat = inForceStage && inForceStage->StageRepeat;
        const auto& cards = screen.JoinStageViews();
        const int count = static_cast<int>(cards.size());
        for (int k = 0; k < count; ++k) {
            // An unset card is skipped but keeps its index, so the cards after it still match
            // their own stages.
            if (!cards[static_cast<std::size_t>(k)]) continue;
            JoinStageView& card = cards[static_cast<std::size_t>(k)].Value();
            if (const StageConfiguration* stage = CardStage(*configuration, *race, k)) {
                FillCard(card, *stage, k, race->CurrentStageIndex, count, repeat);
            } else {
                Engine::Log::Error("Race join screen: card {} has no stage ({} regular stages); it is hidden", k,
                                   configuration->RegularStages ? configuration->RegularStages->size() : 0);
                card.GetGameObject().SetActive(false);
            }
        }
        if (repeat) {
            TreeNodes::SetActive(screen.RepeatTag(), true);
            const auto& reward = inForceStage->WinReward;
            // The amount comes from the first entry in the map's own order, whatever its key; a
            // missing or empty reward gives "0".
            const std::string amount = reward && !reward->empty() ? std::to_string(reward->begin()->second) : std::string("0");
            if (screen.RepeatTagRewardText()) screen.RepeatTagRewardText()->SetText(amount);
        } else {
            TreeNodes::SetActive(screen.RepeatTag(), false);
        }
    });
}

} // namespace Client::Runtime
