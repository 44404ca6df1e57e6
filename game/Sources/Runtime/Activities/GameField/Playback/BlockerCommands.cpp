#include "game/Sources/Runtime/Activities/GameField/Playback/BlockerCommands.h"

#include <algorithm>

#include "engine/Math/Random.h"

namespace Client::Runtime {
namespace {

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
}

void RemoveCellWoodPlanksCommand::Execute(Input input) {
    if (!m_cellView || m_cellView->WoodPlanks() <= 0) return;
    const int initial = m_cellView->InitWoodPlanks();
    const int previous = m_cellView->WoodPlanks();
    Engine::Ref<WoodPlanksView> view;
    if (initial >= 1 && initial <= static_cast<int>(m_initialWoodViews.size()))
        view = m_initialWoodViews[static_cast<std::size_t>(initial - 1)];
    const int taken = std::min(std::max(input.RemoveWoodNum, 0), previous);
    const int left = previous - taken;
    m_cellView->SetWoodPlanks(left);
    m_lastSide = Engine::Random::Range(0, 2) == 0 ? -1 : 1;
    const Engine::CancellationToken scene = GetGameObject().GetScene().LifetimeToken();
    for (int k = 0; k < taken; ++k) {
        const int index = initial - previous + k;
        Engine::Ref<BaseLevelTargetView> target = input.TargetView;
        auto increment = [target, scene] {
            if (!scene.IsCancellationRequested() && target && target->Increment()) target->Increment()->Execute();
        };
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
    if (left == 0) m_cellView->UnlockCell();
}

void ChickenNestRewardEffect::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_introEffect);
    map.Remap(m_generateAdditionalEggEffect);
    map.Remap(m_flyEffect);
    map.Remap(m_outroEffect);
}

Engine::Task<> ChickenNestRewardEffect::PlayAsync(ChickenNestRewardDto dto) {
    Engine::Ref<ChickenNestRewardEffect> self(*this);
    const Engine::CancellationToken scene = GetGameObject().GetScene().LifetimeToken();
    m_isPlaying = true;
    auto increment = [&dto] {
        if (dto.TargetView && dto.TargetView->Increment()) dto.TargetView->Increment()->Execute();
    };
    co_await PlayOrSkip(m_introEffect);
    if (!self || scene.IsCancellationRequested()) co_return;
    co_await PlayOrSkip(m_flyEffect);
    if (!self || scene.IsCancellationRequested()) co_return;
    increment();
    for (int extra = dto.EggsCount - 1; extra >= 1; --extra) {
        co_await PlayOrSkip(m_generateAdditionalEggEffect);
        if (!self || scene.IsCancellationRequested()) co_return;
        co_await PlayOrSkip(m_flyEffect);
        if (!self || scene.IsCancellationRequested()) co_return;
        increment();
    }
    co_await PlayOrSkip(m_outroEffect);
    if (self) m_isPlaying = false;
}

} // namespace Client::Runtime
