/*
 * Opens the race scene in two stages: Build lays out the gates the player passes (info, join
 * screen, overlays), and InitRace turns the stage in force into the steps that dress the screen.
 * They are split by time. Build runs when there may be no stage yet, while InitRace is called from
 * a node placed after the wait for StageStarted and so reads the stage that has been started. The
 * profile's RaceData and the active flags of the screens are the shared state: other trees change
 * them, and this one polls them to go on.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/InitRaceScreenBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenNodes.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceStageInForce.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceTrack.h"
#include "game/Sources/Runtime/Activities/Race/View/JoinScreenView.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceScreenView.h"
#include "game/Sources/Runtime/Activities/Race/View/RaceWinOverlayView.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Notifications/NotificationTexts.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/BehaviorTreeExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"

namespace Client::Runtime {

namespace {

namespace BTX = BehaviorTree::Engine::BehaviorTreeExtensions;
using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;

// A missing view gives an empty Ref instead of a call through null.
Engine::Ref<Engine::GameObject> ObjectOf(const Engine::Ref<JoinScreenView>& view) {
    return view ? Engine::Ref<Engine::GameObject>(&view->GetGameObject()) : Engine::Ref<Engine::GameObject>();
}
Engine::Ref<Engine::GameObject> ObjectOf(const Engine::Ref<RaceWinOverlayView>& view) {
    return view ? Engine::Ref<Engine::GameObject>(&view->GetGameObject()) : Engine::Ref<Engine::GameObject>();
}

// The car raised by step x PreviousRacePosition from where the scene put it.
NodePtr PlaceRacer(const RaceTrack::Lane& lane, float step) {
    // The car and the racer are fixed when the node is built, but the position and
    // PreviousRacePosition are read as it runs. The rise is added to where the car stands, so the
    // node counts on a car still at its scene position. With a step of 40 and a
    // PreviousRacePosition of 3, y grows by 120.
    return TreeNodes::Action([car = lane.view->CarObject(), racer = lane.racer, step] {
        Engine::Transform& transform = Engine::Deref(car, "CarObject").GetTransform();
        Engine::Vector3 position = transform.Position();
        position.y += step * static_cast<float>(racer->PreviousRacePosition);
        transform.SetPosition(position);
    });
}

} // namespace

// Covers the scene references only; the injected services are shared between copies. A new Ref
// member needs a line here, or a clone would go on driving the source's object.
void InitRaceScreenBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_raceScreenView);
    map.Remap(m_joinScreenView);
    map.Remap(m_joinRewardOverlay);
    map.Remap(m_looseOverlayView);
    map.Remap(m_winOverlayView);
    map.Remap(m_showRaceInfoBehaviorTree);
    map.Remap(m_showJoinScreenBehaviorTree);
    map.Remap(m_updateRacePositionsBehaviorTree);
    map.Remap(m_raceScreenBehaviorTree);
    map.Remap(m_raceEventTimerBehaviorTree);
}

void InitRaceScreenBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_raceConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
}

BehaviorTree::NodePtr InitRaceScreenBehaviorTree::Build() {
    const auto profile = m_playerProfile;
    const Engine::Ref<RaceScreenView> view = m_raceScreenView;
    // Goes through the profile at each call, so a RaceData replaced later is followed. A profile
    // without one gets a default record stored in it, which lets the conditions below read the
    // flags without a null test.
    const auto race = [profile]() -> RaceData& {
        auto& data = Engine::Deref(profile, "m_playerProfile").RaceData;
        if (!data) data = std::make_shared<RaceData>();
        return *data;
    };
    const auto infoScreen = [view] { return Engine::Deref(view, "m_raceScreenView").InfoScreen(); };
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        TreeNodes::Action([view] { Engine::Deref(Engine::Deref(view, "m_raceScreenView").RaceScreenContents(), "RaceScreenContents").SetActive(false); }),
        BehaviorTree::BehaviorTreeIf::Create(TreeNodes::Condition([race] { return !race().Unlocked; }))
            ->Then(std::make_shared<BehaviorTree::Sequence>(NodeList{
                // The end of this tree is not taken as the info having been closed: the wait after
                // it polls the screen's own flag. Unlocked is set last, so leaving earlier shows
                // the info again on the next entry. The race dispatcher waits for the same flag.
                TreeNodes::RunTree(m_showRaceInfoBehaviorTree, "m_showRaceInfoBehaviorTree"),
                std::make_shared<BehaviorTree::UntilSuccess>(TreeNodes::Condition([infoScreen] {
                    // A view without an info screen counts as closed, otherwise the wait could not
                    // end.
                    const auto info = infoScreen();
                    return !info || !info->ActiveSelf();
                })),
                TreeNodes::Action([race] { race().Unlocked = true; }),
            })),
        BehaviorTree::BehaviorTreeIf::Create(TreeNodes::Condition([race] { return !race().StageStarted; }))
            ->Then(TreeNodes::RunTree(m_showJoinScreenBehaviorTree, "m_showJoinScreenBehaviorTree")),
        std::make_shared<BehaviorTree::UntilSuccess>(TreeNodes::Condition([race] { return race().StageStarted; })),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>(
            [self = Engine::Ref<InitRaceScreenBehaviorTree>(this)] { return Engine::Deref(self, "the race entry").InitRace(); }),
        RaceScreenNodes::WaitInactive(ObjectOf(m_joinScreenView)),
        RaceScreenNodes::WaitInactive(m_joinRewardOverlay),
        RaceScreenNodes::WaitInactive(m_looseOverlayView),
        RaceScreenNodes::WaitInactive(ObjectOf(m_winOverlayView)),
        RaceScreenNodes::Haptic(m_playOneShotHaptic, m_hapticsConfigurationProvider, Haptic::HapticConfig::EntryType::OpenActiveRaceScreen),
    });
}

// Reads everything at once when its node is reached: the target level, the step and the lanes are
// fixed here, while the returned steps run later.
BehaviorTree::NodePtr InitRaceScreenBehaviorTree::InitRace() {
    const RaceScreenView& view = Engine::Deref(m_raceScreenView, "m_raceScreenView");
    const RaceStageInForce inForce = RaceStageInForce::Read(Engine::Deref(m_raceConfigurationProvider, "m_raceConfigurationProvider"),
                                                            Engine::Deref(m_playerProfile, "m_playerProfile"));
    // Held as a shared pointer and captured by a step below, so the stage this set-up was built
    // from stays alive until that step has run.
    const std::shared_ptr<RaceStage> stage = inForce.stage;
    const int index = inForce.race ? inForce.race->CurrentStageIndex : 0;
    const int levels = inForce.stageConfiguration ? inForce.stageConfiguration->WinCompleteLevels : 0;
    // A StartLevel of 41 with 10 WinCompleteLevels gives 51. A missing stage or configuration adds
    // 0.
    const int target = (stage ? stage->StartLevel : 0) + levels;
    const float step = RaceTrack::Step(view, inForce.stageConfiguration);
    const std::vector<RaceTrack::Lane> lanes = stage ? RaceTrack::Lanes(view, *stage) : std::vector<RaceTrack::Lane>{};
    const std::shared_ptr<Engine::Sprite> logo = RaceScreenNodes::StageLogo(view.LogoSprites(), index);
    // Taken before the label is first written: a later set-up would otherwise read back the
    // finished text, with no "{0}" left to replace.
    if (!m_requiredLevelFormat && view.RequiredLevelText()) m_requiredLevelFormat = view.RequiredLevelText()->GetText();
    const std::string required = NotificationTexts::ReplacePlaceholder(m_requiredLevelFormat.value_or(""), std::to_string(target));
    const Engine::Ref<RaceScreenView> screen = m_raceScreenView;

    NodeList steps{
        TreeNodes::Action([screen] { Engine::Deref(Engine::Deref(screen, "m_raceScreenView").RaceScreenContents(), "RaceScreenContents").SetActive(true); }),
        TreeNodes::Action([screen, logo] {
            if (logo && screen->LogoImage()) screen->LogoImage()->SetSprite(logo);
        }),
        TreeNodes::Action([screen, index] {
            const auto& effects = screen->BackgroundEffects();
            // The sign is tested before the cast, since -1 as a size_t would become a huge index.
            // An empty entry is treated like an index out of range.
            if (index >= 0 && static_cast<std::size_t>(index) < effects.size() && effects[static_cast<std::size_t>(index)]) {
                effects[static_cast<std::size_t>(index)]->Play();
            } else {
                Engine::Log::Error("Race screen: no background effect for stage {} ({} effects)", index, effects.size());
            }
        }),
    };
    for (const RaceTrack::Lane& lane : lanes) {
        // Two steps per lane, so four lanes add eight; without a stage the list is empty and the
        // loop adds none. The cars are placed at their previous positions before the positions
        // pass further down runs.
        steps.push_back(BTX::RunWithOwnInstruction(lane.view->UpdateRacerViewBehaviorTree(), lane.racer));
        steps.push_back(PlaceRacer(lane, step));
    }
    steps.push_back(TreeNodes::Action([screen, required, stage] {
        const RaceScreenView& current = Engine::Deref(screen, "m_raceScreenView");
        if (current.RequiredLevelText()) current.RequiredLevelText()->SetText(required);
        // Winners are looked up when the step runs. No stage counts as not finishing, which leaves
        // the play button on and the blocker off.
        const bool finishing = stage && !stage->WinnersIds.empty();
        Engine::Deref(current.PlayButton(), "PlayButton").GetGameObject().SetActive(!finishing);
        Engine::Deref(current.InputBlocker(), "InputBlocker").SetActive(finishing);
    }));
    // The sequence waits for this pass to end, so the screen and timer trees start only after it.
    steps.push_back(TreeNodes::RunTree(m_updateRacePositionsBehaviorTree, "m_updateRacePositionsBehaviorTree"));
    steps.push_back(BTX::RunWithOwnInstruction(m_raceScreenBehaviorTree));
    steps.push_back(BTX::RunWithOwnInstruction(m_raceEventTimerBehaviorTree));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
