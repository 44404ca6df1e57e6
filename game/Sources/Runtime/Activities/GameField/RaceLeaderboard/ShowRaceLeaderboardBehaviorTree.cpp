/*
 * Turns the running race stage in the player's profile into a sequence that fills the cards, shows
 * the panel, starts the countdown, plays the show effect and counts the player's level up by one.
 * Build does the reading: it sorts the racers with Ordered, copies what each row shows and fixes
 * the timer's end with EndTime. The nodes work from those copies and share the row counter, the
 * player's row and the final level through pointers. The profile must be set or injected before
 * Build, which raises an error without it.
 */
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/ShowRaceLeaderboardBehaviorTree.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "engine/Time/Clock.h"
#include "game/Sources/Runtime/Activities/GameField/RaceLeaderboard/RacerLeaderboardViewExtensions.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Features/Competitions/RaceStageChoice.h"
#include "game/Sources/Runtime/Configuration/Features/RaceConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/effects/Nodes/EffectExtensions.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using RowRef = Engine::Ref<RacerLeaderboardView>;

using Client::Runtime::TreeNodes::Action;

// What one row shows, read at build.
struct RowContent {
    bool isPlayer = false;
    std::string name;
    std::shared_ptr<Engine::Sprite> avatar;
    int level = 0;
};

// The racers in display order: ascending by progress, the player's counted one level up (the
// won level), opponents before the player on the same count; the leader last.
std::vector<std::shared_ptr<RacerData>> Ordered(const RaceStage& stage) {
    std::vector<std::shared_ptr<RacerData>> racers;
    for (const auto& [key, racer] : stage.Racers) {
        if (racer) racers.push_back(racer);
        else Engine::Log::Warning("Race standings: racer {} has no record; left out", key);
    }
    // Widened before the extra one is added, so the sum can't overflow. With opponents at 3 and 4
    // and the player at 3, the ranks are 3, 4 and 4; the tie puts the opponent first, so the
    // player comes last and leads.
    const auto rank = [](const RacerData& racer) { return static_cast<long long>(racer.CurrentRacePosition) + (racer.IsPlayer ? 1 : 0); };
    // Stable, so opponents on the same rank keep the order in which the stage lists them.
    std::stable_sort(racers.begin(), racers.end(), [&rank](const auto& a, const auto& b) {
        if (rank(*a) != rank(*b)) return rank(*a) < rank(*b);
        return !a->IsPlayer && b->IsPlayer;
    });
    return racers;
}

// The stage's own end, or the event's when the stage in force is configured longer than the
// event has left. Without a configuration the stage's own end, logged.
Engine::DateTime EndTime(const RaceData& race, const RaceStage& stage, RaceConfigurationProvider* provider, Engine::DateTime now) {
    const Engine::DateTime stageEnd = stage.StartTime + Engine::TimeSpan::FromSeconds(stage.StageDuration);
    std::shared_ptr<const RaceConfiguration> configuration;
    // A std::exception from the provider costs only the event's limit on the timer; the standings
    // can still appear. A null provider skips the call and leaves the configuration empty.
    try {
        if (provider) configuration = provider->ActiveConfiguration();
    } catch (const std::exception& e) {
        Engine::Log::Warning("Race standings: no race configuration ({}); the timer counts to the stage's end", e.what());
        return stageEnd;
    }
    const StageConfiguration* inForce = RaceStageChoice::Current(configuration.get(), race);
    if (!configuration || !inForce) {
        Engine::Log::Warning("Race standings: no stage configuration in force; the timer counts to the stage's end");
        return stageEnd;
    }
    const Engine::DateTime eventEnd = race.EventStartTime + Engine::TimeSpan::FromSeconds(configuration->Duration);
    // With a stage configured for 3600 seconds, an event with 1800 left gives the event's end and
    // one with 7200 left the stage's. Equal lengths keep the stage's end.
    return Engine::TimeSpan::FromSeconds(inForce->StageDuration) > eventEnd - now ? eventEnd : stageEnd;
}

} // namespace

std::shared_ptr<Engine::Component> ShowRaceLeaderboardBehaviorTree::Clone() const {
    return std::make_shared<ShowRaceLeaderboardBehaviorTree>(*this);
}

void ShowRaceLeaderboardBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_leaderboardView);
    map.Remap(m_timerView);
    for (auto& row : m_racerViews) map.Remap(row);
    map.Remap(m_showEffect);
}

void ShowRaceLeaderboardBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    // Values set beforehand are kept, such as the built-in avatars the look assigns.
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
    Engine::ResolveIfUnset(m_avatarsCollection, container);
}

// Takes the start node through its whole life in one call. Execute's result is dropped, so the
// caller isn't told how the start went.
void ShowRaceLeaderboardBehaviorTree::RunOnOwnInstruction() {
    const NodePtr start = BehaviorTree::Engine::BehaviorTreeExtensions::RunWithOwnInstruction(
        Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(this));
    start->OnStart();
    start->Execute();
    start->OnEnd();
}

BehaviorTree::NodePtr ShowRaceLeaderboardBehaviorTree::Build() {
    const NodePtr nothing = Action([] {});
    const PlayerProfile& profile = Engine::Deref(m_playerProfile, "m_playerProfile");
    const std::shared_ptr<RaceData> race = profile.RaceData;
    // The order matters: the race pointer is tested before its fields are read, and the stage
    // before it is dereferenced below.
    if (!race || !race->EventStarted || !race->StageStarted || race->StageFinished || !race->CurrentRaceStage) return nothing;
    const RaceStage& stage = *race->CurrentRaceStage;

    const std::vector<std::shared_ptr<RacerData>> racers = Ordered(stage);
    // Each racer takes one view by index in the fill step, so this check is what keeps that index
    // inside the vector.
    if (racers.size() > m_racerViews.size()) {
        Engine::Log::Error("Race standings: {} racers for {} rows; not shown", racers.size(), m_racerViews.size());
        return nothing;
    }

    std::vector<RowContent> rows;
    for (const auto& racer : racers) {
        RowContent row;
        row.isPlayer = racer->IsPlayer;
        // Stays empty for an opponent without a save model, whose name is then empty too; the null
        // sprite that follows clears the card's image.
        std::optional<std::string> avatarId;
        if (racer->IsPlayer) {
            row.name = profile.PlayerName();
            avatarId = profile.AvatarId();
        } else if (racer->BotSaveModel) {
            row.name = racer->BotSaveModel->Name;
            avatarId = racer->BotSaveModel->AvatarId;
        }
        const AvatarData* avatar = avatarId && m_avatarsCollection ? m_avatarsCollection->Find(*avatarId) : nullptr;
        row.avatar = avatar ? avatar->AvatarSprite : nullptr;
        // The level before the count-up: a stage starting at 10 with position 3 shows 13, and for
        // the player the last step turns it into 14.
        row.level = stage.StartLevel + racer->CurrentRacePosition;
        rows.push_back(std::move(row));
    }
    const Engine::DateTime end = EndTime(*race, stage, m_raceConfigurationProvider.get(), Engine::Clock::Get().UtcNow());

    // The player's row and level to count up to, set when the rows are filled.
    const auto playerRow = std::make_shared<BehaviorTree::StateProperty<RowRef>>();
    const auto playerFinalLevel = std::make_shared<BehaviorTree::StateProperty<int>>(0);

    // Each branch takes the next row when the step starts; the last row receives the leader.
    const std::vector<RowRef> views = m_racerViews;
    NodeList fill;
    const auto nextRow = std::make_shared<std::size_t>(0);
    // The counter outlives a single run of the nodes, so it has to go back to the first row each
    // time.
    fill.push_back(Action([nextRow] { *nextRow = 0; }));
    NodeList branches;
    for (const RowContent& row : rows) {
        // The row content and views are captured by value because Build's locals are gone when the
        // action runs. Rows match the sorted order only if the branches start in list order.
        branches.push_back(Action([row, views, nextRow, playerRow, playerFinalLevel] {
            const RowRef view = views[*nextRow];
            ++*nextRow;
            // Compared after the increment: with five views, the fifth branch sees 5 and gets the
            // first-place mark.
            const bool first = *nextRow == views.size();
            const RacerLeaderboardView& shown = Engine::Deref(view, "m_racerViews");
            if (row.isPlayer) {
                playerRow->SetValue(view);
                playerFinalLevel->SetValue(row.level + 1);
            }
            Engine::Deref(shown.SetName(), "SetName").Execute(row.name);
            Engine::Deref(shown.SetAvatar(), "SetAvatar").Execute(row.avatar);
            Engine::Deref(shown.SetFirst(), "SetFirst").Execute(first);
            Engine::Deref(shown.SetLevel(), "SetLevel").Execute(row.level);
        }));
    }
    fill.push_back(std::make_shared<BehaviorTree::Parallel>(std::move(branches)));

    // Filling comes before activation, so the panel doesn't appear with the previous contents.
    NodeList steps{
        std::make_shared<BehaviorTree::Sequence>(std::move(fill)),
        Action([root = m_leaderboardView] { Engine::Deref(root, "m_leaderboardView").SetActive(true); }),
        Action([timer = m_timerView, end] {
            Engine::Deref(Engine::Deref(timer, "m_timerView").StartCommand(), "StartCommand").Execute(end);
        }),
    };
    if (m_showEffect)
        steps.push_back(BehaviorTree::Engine::Effects::EffectExtensions::PlayAsyncAsNode(
            Engine::Ref<Effects::IAsyncPlayableEffect<>>(m_showEffect.Get())));
    // Without a player's racer playerRow stays empty, and reading the effect or the level command
    // through it would raise an error.
    const bool playerRaces = std::any_of(rows.begin(), rows.end(), [](const RowContent& row) { return row.isPlayer; });
    if (playerRaces) {
        // The row is looked up when this step runs, after the fill has set it. An unset effect is
        // skipped and the level still changes.
        steps.push_back(Action([effect = RacerLeaderboardViewExtensions::LevelIncreasedEffectAsProperty(playerRow)] {
            if (const Effects::EffectRef played = effect->Value()) played->Play();
        }));
        steps.push_back(Action([command = RacerLeaderboardViewExtensions::SetLevelAsProperty(playerRow), playerFinalLevel] {
            Engine::Deref(command->Value(), "SetLevel").Execute(playerFinalLevel->Value());
        }));
    } else {
        Engine::Log::Warning("Race standings: the stage has no player's racer; no level counted up");
    }
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
