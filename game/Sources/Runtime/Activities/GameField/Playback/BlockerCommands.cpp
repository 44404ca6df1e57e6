/*
 * Plays the removal and preview of planks on a cell, and the egg reward and first look of a nest.
 * A removal updates the cell's count at once and lets effects and target increments follow as
 * callbacks, so the cell model is ahead of what is seen. The nest reward is a coroutine instead:
 * it awaits one effect after another and checks after each whether it is still the current play.
 * The preview changes views and animators but no count. The RemapReferences methods redirect
 * component references after a clone.
 */
#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"

#include <algorithm>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Math/Random.h"

namespace Client::Runtime {
namespace {

// An unset effect gives an already completed task, so the awaiting sequence goes straight on and
// needs no check at each step.
Engine::Task<> PlayOrSkip(const Engine::Ref<Effects::Effect<>>& effect) {
    return effect ? effect->PlayAsync() : Engine::Task<>::CompletedTask();
}

} // namespace

void WoodPlanksView::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_animator);
    for (auto& effect : m_scoreMoveEffects) map.Remap(effect);
    for (auto& effect : m_addWoodenPlanksEffect) map.Remap(effect);
}

void RemoveCellWoodPlanksCommand::RemapReferences(const Engine::CloneMap& map) {
    for (auto& view : m_initialWoodViews) map.Remap(view);
    map.Remap(m_cellView);
    map.Remap(m_guiCamera);
    map.Remap(m_playOneShotEffect);
    map.Remap(m_currentWoodView);
}

void RemoveCellWoodPlanksCommand::Inject(Engine::DiContainer& container) {
    if (m_playOneShotEffect) return;
    if (auto player = container.TryResolve<PlayOneShotEffect>()) m_playOneShotEffect = Engine::Ref<PlayOneShotEffect>(player.get());
}

void RemoveCellWoodPlanksCommand::TakeView() {
    if (!m_cellView) return;
    m_initialWoodValue = m_cellView->InitWoodPlanks();
    m_previosWoodValue = m_cellView->WoodPlanks();
    if (m_previosWoodValue > 0 && m_initialWoodViews.empty()) m_cellView->WoodenPlanks(); // made on first use
    // Views are stored by initial count minus one: 3 initial planks pick index 2. The range test
    // comes first because the count is the cell's and the list is set up separately.
    if (m_previosWoodValue > 0 && m_initialWoodValue >= 1 && m_initialWoodValue <= static_cast<int>(m_initialWoodViews.size()))
        m_currentWoodView = m_initialWoodViews[static_cast<std::size_t>(m_initialWoodValue - 1)];
}

void RemoveCellWoodPlanksCommand::Execute(Input input) {
    if (!m_cellView || m_cellView->WoodPlanks() <= 0) return;
    TakeView();
    const int initial = m_initialWoodValue;
    const int previous = m_previosWoodValue;
    const Engine::Ref<WoodPlanksView> view = m_currentWoodView;
    // The solver's hits of a turn are counted before a rocket or a hammer may take a plank
    // from the same cell: never more than the planks left.
    const int taken = std::min(std::max(input.RemoveWoodNum, 0), previous);
    const int left = previous - taken;
    // The new count is written before any effect starts, so a further call during the animations
    // counts from what is really left.
    m_cellView->SetWoodPlanks(left);
    m_lastSide = Engine::Random::Range(0, 2) == 0 ? -1 : 1;
    const Engine::CancellationToken scene = GetGameObject().GetScene().LifetimeToken();
    for (int k = 0; k < taken; ++k) {
        // Planks removed earlier have used up the lower indices. With 3 initial, 2 present and 5
        // requested, taken is 2 and the indices are 1 and 2.
        const int index = initial - previous + k;
        Engine::Ref<BaseLevelTargetView> target = input.TargetView;
        // Target and scene token are captured by value, because this may run from an effect's
        // completion after Execute has returned.
        auto increment = [target, scene] {
            if (!scene.IsCancellationRequested() && target && target->Increment()) target->Increment()->Execute();
        };
        // Without a view there is nothing to animate, but the target must still rise once for the
        // plank.
        if (!view || index < 0) {
            increment();
            continue;
        }
        const auto i = static_cast<std::size_t>(index);
        if (i < view->m_scoreMoveEffects.size() && view->m_scoreMoveEffects[i]) {
            auto& path = *view->m_scoreMoveEffects[i];
            path.SetPathXOffset(m_lastSide);
            if (path.ToTarget()) {
                path.ToTarget()->SetParent(nullptr, true);
                path.ToTarget()->SetPosition(input.ScoreFlyTo);
            }
            if (Engine::Ref<Engine::Transform> from = path.FromTarget()) {
                from->SetParent(nullptr, true);
                from->SetLocalScale({1, 1, 1});
                // The first call moves the from-target to its projected place, so projecting its
                // position again later would start from the wrong point. The result is therefore
                // kept by instance id and reused.
                auto stored = m_moveEffectsFromPosition.find(from->InstanceId());
                if (stored == m_moveEffectsFromPosition.end()) {
                    Engine::Vector3 position = from->Position();
                    if (input.FieldCamera && m_guiCamera)
                        position = m_guiCamera->ScreenToWorldPoint(input.FieldCamera->WorldToScreenPoint(position));
                    stored = m_moveEffectsFromPosition.emplace(from->InstanceId(), position).first;
                }
                from->SetPosition(stored->second);
            }
        }
        if (i < view->m_addWoodenPlanksEffect.size() && view->m_addWoodenPlanksEffect[i])
            view->m_addWoodenPlanksEffect[i]->PlayAsync().OnCompleted(increment);
        else
            increment();
    }
    if (view && view->m_animator) view->m_animator->SetInteger(WoodPlanksView::StateAnimatorParameter, MaxWoodNum - left);
    if (m_playOneShotEffect)
        m_playOneShotEffect->Play(left > 0 ? PlayOneShotEffectIds::SoundEffect::ScrewCollect
                                           : PlayOneShotEffectIds::SoundEffect::ScrewCollectFull);
    // The cell opens in this same call, without waiting for the add effects started above.
    if (left == 0) m_cellView->UnlockCell();
}

void ShowCellWoodPlanksPreviewCommand::Execute(int init, int count) {
    for (const auto& view : m_initialWoodViews)
        if (view) view->GetGameObject().SetActive(false);
    // The views are already hidden here, so a count of 0 leaves the cell showing no planks.
    if (count <= 0) return;
    if (init < 1 || init > static_cast<int>(m_initialWoodViews.size()) || !m_initialWoodViews[static_cast<std::size_t>(init - 1)]) {
        Engine::Log::Error("ShowCellWoodPlanksPreviewCommand: no planks view for {} planks", init);
        return;
    }
    WoodPlanksView& view = *m_initialWoodViews[static_cast<std::size_t>(init - 1)];
    view.GetGameObject().SetActive(true);
    if (!view.m_animator) return;
    view.m_animator->SetInteger(WoodPlanksView::StateAnimatorParameter, -1);
    view.m_animator->SetTrigger(Empty);
    // The animator value counts missing planks: a count of 3 gives 0, a count of 2 gives 1.
    view.m_animator->SetInteger(WoodPlanksView::InitialStateAnimatorParameter, RemoveCellWoodPlanksCommand::MaxWoodNum - count);
}

void ChickenNestRewardEffect::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_moveEffect);
    map.Remap(m_introEffect);
    map.Remap(m_generateAdditionalEggEffect);
    map.Remap(m_flyEffect);
    map.Remap(m_outroEffect);
    map.Remap(m_eggStartPoint);
}

void ChickenNestRewardEffect::Complete() {
    // The number is raised before the effects are completed: if that resumes a play waiting on one
    // of them, it finds itself outdated and stops.
    ++m_play;
    for (const auto* effect : {&m_introEffect, &m_flyEffect, &m_generateAdditionalEggEffect, &m_outroEffect})
        if (*effect) (*effect)->Complete();
    m_isPlaying = false;
}

float ChickenNestRewardEffect::Duration() const {
    // This is the length of one flight; it does not grow with the number of eggs.
    return m_flyEffect && m_moveEffect ? m_moveEffect->Duration() : 0.0f;
}

Engine::Task<> ChickenNestRewardEffect::PlayAsync(Dto dto) {
    Complete();
    Engine::Ref<ChickenNestRewardEffect> self(*this);
    const Engine::CancellationToken scene = GetGameObject().GetScene().LifetimeToken();
    // Complete has already raised the number to end an earlier play; this raise gives the new play
    // its own. From 4, Complete makes 5 and this play holds 6.
    const std::uint64_t play = ++m_play;
    m_isPlaying = true;
    // The self test must stay first: m_play is a member, and the component may be gone when an
    // await returns.
    const auto live = [&] { return self && !scene.IsCancellationRequested() && m_play == play; };
    const auto increment = [&dto] {
        if (dto.TargetView && dto.TargetView->Increment()) dto.TargetView->Increment()->Execute();
    };
    if (m_moveEffect) {
        // Both ends of the path are placed once per play, before the intro, and every egg's flight
        // uses them.
        if (m_moveEffect->FromTarget() && m_eggStartPoint) m_moveEffect->FromTarget()->SetPosition(m_eggStartPoint->Position());
        if (m_moveEffect->ToTarget() && dto.TargetView) m_moveEffect->ToTarget()->SetPosition(dto.TargetView->GetTransform().Position());
    }
    co_await PlayOrSkip(m_introEffect);
    if (!live()) co_return;
    co_await PlayOrSkip(m_flyEffect);
    if (!live()) co_return;
    increment();
    // The first egg has been counted above. EggsCount 3 adds two rounds for three increments in
    // all; 1 or less adds none.
    for (int extra = dto.EggsCount - 1; extra >= 1; --extra) {
        co_await PlayOrSkip(m_generateAdditionalEggEffect);
        if (!live()) co_return;
        co_await PlayOrSkip(m_flyEffect);
        if (!live()) co_return;
        increment();
    }
    co_await PlayOrSkip(m_outroEffect);
    // An outdated play must not call Complete, since that would cut off the newer one.
    if (live()) Complete();
}

void ShowChickenNestViewCommand::Execute() {
    if (m_animation) {
        // The slots are reset before the state is applied; the other way round, the reset would
        // overwrite what the animation has set on them.
        m_animation->Skeleton().SetSlotsToSetupPose();
        m_animation->AnimationState().Apply(m_animation->Skeleton());
    }
    if (m_showEffect) m_showEffect->Play();
}

} // namespace Client::Runtime
