/*
 * Builds the nearly-full warning as one action node that compares the board's free cells with the
 * configured limit. The node works on copies of the members taken at build time, so injection must
 * come before Build.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/DangerEffectBehaviorTree.h"

#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/GameField/LevelEnd/LevelBoardChecks.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void DangerEffectBehaviorTree::Hide(const Engine::Ref<Effects::Effect<>>& show, const Engine::Ref<Effects::Effect<>>& hide) {
    if (!show || !show->IsPlaying()) return;
    // The order matters: the show effect is ended before the hide effect starts.
    show->Complete();
    if (hide) hide->Play();
}

void DangerEffectBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_alarmCountState, container);
    Engine::ResolveIfUnset(m_playerProfile, container);
}

BehaviorTree::NodePtr DangerEffectBehaviorTree::Build() {
    return std::make_shared<BehaviorTree::ActionNode>([show = m_showDangerEffect, hide = m_hideDangerEffect, field = m_gameFieldView,
                                                       alarms = m_alarmCountState, profile = m_playerProfile,
                                                       configuration = m_gameConfiguration] {
        if (!field || !configuration) return;
        // The limit itself counts as danger: with EmptyCellsToAlarmHint at 3, 3 free cells raise
        // the alarm and 4 clear it.
        if (LevelBoardChecks::FreeCells(*field) <= configuration->EmptyCellsToAlarmHint) {
            if (show && show->IsPlaying()) return;
            // Reads LoseAlarmShown before the next line sets it; swapped, no alarm would be
            // counted when a profile exists.
            if (alarms && !(profile && profile->LoseAlarmShown)) alarms->SetValue(alarms->Value() + 1);
            if (profile) profile->LoseAlarmShown = true;
            if (show) show->Play();
            return;
        }
        if (profile) profile->LoseAlarmShown = false;
        Hide(show, hide);
    });
}

} // namespace Client::Runtime
