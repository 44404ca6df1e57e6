/*
 * Follows a race until its stage is finished, then shows the player's result. Build reads the
 * stage and the player's key once and gives copies to the conditions. It also builds both the win
 * and the lose tree up front; a condition picks one after the replay loop. The last step lifts
 * medals and lanes over the chosen overlay, so it has to come after the result.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenBehaviorTree.h"

#include <algorithm>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"
#include "game/Sources/Runtime/Activities/Race/RaceService.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceWinOverlayView.h"
#include "game/Sources/Runtime/Activities/Race/View/RoadView.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Core/Nodes/Conditions/ConditionNode.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::ActionNode;
using BehaviorTree::ConditionNode;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

// The object is dereferenced when the node runs, not when it is made. `what` is kept as a bare
// pointer, so pass a string literal or something else that outlives the node.
NodePtr SetActive(Engine::Ref<Engine::GameObject> object, bool active, const char* what) {
    return std::make_shared<ActionNode>([object, active, what] { Engine::Deref(object, what).SetActive(active); });
}

std::shared_ptr<ConditionNode> If(std::function<bool()> condition) { return std::make_shared<ConditionNode>(std::move(condition)); }

// Without a stage nobody is a winner, so the result falls to the lose screen.
bool IsWinner(const RaceStage* stage, int key) {
    return stage && std::find(stage->WinnersIds.begin(), stage->WinnersIds.end(), key) != stage->WinnersIds.end();
}

} // namespace

std::shared_ptr<Engine::Component> RaceScreenBehaviorTree::Clone() const { return std::make_shared<RaceScreenBehaviorTree>(*this); }

void RaceScreenBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_updateRacePositionsBehaviorTree);
    map.Remap(m_winOverlayView);
    map.Remap(m_looseOverlayView);
    // Both loops take their elements by reference because Remap has to rewrite the member itself;
    // a copy would leave the clone tied to the source's roads and lanes.
    for (auto& road : m_roadViews) map.Remap(road);
    for (auto& lane : m_racersViews) map.Remap(lane);
    map.Remap(m_raceScreenView);
    map.Remap(m_playOneShotEffect);
}

void RaceScreenBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playOneShotEffect, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_raceService, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
}

BehaviorTree::NodePtr RaceScreenBehaviorTree::Build() {
    const RaceStageInForce stage = RaceStageInForce::Read(Engine::Deref(m_raceConfigurationProvider, "m_raceConfigurationProvider"),
                                                          Engine::Deref(m_playerProfile, "m_playerProfile"));
    const int playerKey = RaceStageInForce::PlayerKey(stage.stage.get());
    const Engine::Ref<RaceScreenView> view = m_raceScreenView;
    const auto finished = [stage] { return stage.StageFinished(); };

    const auto positions = m_updateRacePositionsBehaviorTree;
    // With no racer moved, the Sequence fails at its first condition and the Selector only tests
    // `finished`. After a move, the replay runs to its end before `finished` is tested; if the
    // stage is still open, both branches fail and UntilSuccess starts over. Putting the plain
    // `finished` test first would let the result cut off a pending move.
    const NodePtr replay = std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::Selector>(NodeList{
        std::make_shared<BehaviorTree::Sequence>(NodeList{
            If([stage] { return stage.AnyRacerMoved(); }),
            std::make_shared<BehaviorTree::FuncBehaviorTree<>>(
                [positions] { return Engine::Deref(positions, "m_updateRacePositionsBehaviorTree").Execute(); }),
            If(finished),
        }),
        If(finished),
    }));

    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        BehaviorTree::BehaviorTreeIf::Create(If([finished] { return !finished(); }))->Then(replay),
        std::make_shared<ActionNode>([view] {
            const RaceScreenView& screen = Engine::Deref(view, "m_raceScreenView");
            Engine::Deref(screen.InputBlocker(), "InputBlocker").SetActive(false);
            Engine::Deref(screen.PlayButton(), "PlayButton").GetGameObject().SetActive(false);
        }),
        BehaviorTree::BehaviorTreeIf::Create(If([stage, playerKey] { return IsWinner(stage.stage.get(), playerKey); }))
            ->Then(WinScreen(playerKey))
            ->Else(LoseScreen()),
        BehaviorTree::Engine::EngineBT::WaitForFrameAsNode(),
        BringAboveOverlays(),
    });
}

BehaviorTree::NodePtr RaceScreenBehaviorTree::WinScreen(int playerKey) const {
    const Engine::Ref<RaceWinOverlayView> overlay = m_winOverlayView;
    // The profile is used unchecked here because Build has already passed it through
    // Engine::Deref; keep that order if this is called from elsewhere.
    const auto race = m_playerProfile->RaceData;
    const Engine::Ref<PlayOneShotEffect> player = m_playOneShotEffect;
    NodeList steps{
        std::make_shared<ActionNode>([overlay] { Engine::Deref(overlay, "m_winOverlayView").GetGameObject().SetActive(true); }),
    };
    if (m_playOneShotHaptic && m_hapticsConfigurationProvider)
        steps.push_back(Haptic::PlayOneShotHaptic::PlayAsNode(m_playOneShotHaptic, m_hapticsConfigurationProvider, Haptic::HapticConfig::EntryType::WinRace));
    steps.push_back(std::make_shared<ActionNode>([overlay, race, playerKey] {
        // The winners are read when the node runs. Mixing a member with a temporary makes the
        // conditional yield a copy, which the reference keeps alive, so the iterators below stay
        // valid.
        const auto& winners = race && race->CurrentRaceStage ? race->CurrentRaceStage->WinnersIds : std::vector<int>{};
        const auto found = std::find(winners.begin(), winners.end(), playerKey);
        // With winners 4, 7, 2 and key 7, the index is 1 and the place 2, so only the second
        // reward is on. A key that is not found gives 0, which turns all three off.
        const long place = found == winners.end() ? 0 : (found - winners.begin()) + 1;
        const RaceWinOverlayView& view = Engine::Deref(overlay, "m_winOverlayView");
        Engine::Deref(view.FirstPlaceReward(), "FirstPlaceReward").SetActive(place == 1);
        Engine::Deref(view.SecondPlaceReward(), "SecondPlaceReward").SetActive(place == 2);
        Engine::Deref(view.ThirdPlaceReward(), "ThirdPlaceReward").SetActive(place == 3);
    }));
    // StopMusic is called while building, so a missing player is caught here; the next node is
    // added regardless and tests for itself when it runs.
    if (player) steps.push_back(player->StopMusic());
    steps.push_back(std::make_shared<ActionNode>([player] {
        if (player) player->Play(PlayOneShotEffectIds::SoundEffect::RaceCongratulation);
    }));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

BehaviorTree::NodePtr RaceScreenBehaviorTree::LoseScreen() const {
    // The race service is dereferenced during the build, so it must be set even when the player
    // turns out to have won.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        SetActive(m_looseOverlayView, true, "m_looseOverlayView"),
        Engine::Deref(m_raceService, "m_raceService").ResetEventAsNode(),
    });
}

BehaviorTree::NodePtr RaceScreenBehaviorTree::BringAboveOverlays() const {
    return std::make_shared<ActionNode>([overlay = m_looseOverlayView, roads = m_roadViews, lanes = m_racersViews,
                                         height = m_racerViewsFinalPosition] {
        Engine::Transform* parent = Engine::Deref(overlay, "m_looseOverlayView").GetTransform().Parent();
        for (const auto& road : roads)
            for (const auto& medal : Engine::Deref(road, "m_roadViews").Medals()) {
                if (!medal) continue;
                // Must come before the move: a medal hidden only by an inactive ancestor would
                // appear under the new, active parent. Copying the effective visibility into its
                // own flag keeps it hidden.
                medal->SetActive(medal->ActiveInHierarchy());
                medal->GetTransform().SetParent(parent, true);
                medal->GetTransform().SetAsLastSibling();
            }
        // Lanes follow the medals because each SetAsLastSibling call goes behind all earlier
        // siblings, which leaves the lanes last.
        for (const auto& lane : lanes) {
            Engine::Transform& root = Engine::Deref(lane, "m_racersViews");
            root.SetParent(parent, true);
            root.SetAsLastSibling();
            // Set after the change of parent, since a local position is relative to the new one.
            // Only y is replaced; x and z keep the values that preserve the place in the world.
            Engine::Vector3 position = root.LocalPosition();
            position.y = height;
            root.SetLocalPosition(position);
        }
    });
}

} // namespace Client::Runtime
