/*
 * Finds the path effect of a collect flight and hands out pooled flights. Take picks an idle
 * effect or copies the template, places both ends of its path and flips the caller's side sign for
 * the next flight.
 */
#include "game/Sources/Runtime/Activities/GameField/Chip/GoldCoinCollectEffect.h"

#include "engine/Scenes/GameObject.h"

namespace Client::Runtime {

Engine::Ref<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect> GoldCoinCollectEffect::PathEffect() const {
    if (m_moveFromTargetWithOffsetEffec) return m_moveFromTargetWithOffsetEffec;
    return GetGameObject().GetComponentInChildren<Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>(true);
}

void FlyEffectPool::SetTemplate(Engine::Ref<GoldCoinCollectEffect> effect) {
    m_template = std::move(effect);
    m_effects.clear();
    if (m_template) m_effects.push_back(m_template);
}

Engine::Ref<GoldCoinCollectEffect> FlyEffectPool::Take(Engine::Vector3 from, Engine::Vector3 to, int& sideSign) {
    Engine::Ref<GoldCoinCollectEffect> effect;
    for (const auto& candidate : m_effects) {
        // An effect is taken only once it plays: a second Take before the first effect is started
        // returns the same one and moves its path.
        if (candidate && !candidate->IsPlaying()) {
            effect = candidate;
            break;
        }
    }
    if (!effect) {
        // Reached when no pooled effect is free; needs a template, so callers check HasTemplate
        // first.
        Engine::Transform& original = m_template->GetTransform();
        GoldCoinCollectEffect& copy = Engine::GameObject::Instantiate(*m_template, original.Parent());
        copy.GetTransform().SetPosition(original.Position());
        copy.GetTransform().SetLocalScale(original.LocalScale());
        effect = copy;
        m_effects.push_back(effect);
    }
    if (auto path = effect->PathEffect()) {
        if (path->m_fromTarget) path->m_fromTarget->SetPosition(from);
        if (path->m_toTarget) path->m_toTarget->SetPosition(to);
        const Engine::Vector3 d{to.x - from.x, to.y - from.y, to.z - from.z};
        // Compares the squared distance, so ends closer than 0.00001 units count as the same
        // place.
        path->m_xOffsetMultiplier = d.x * d.x + d.y * d.y + d.z * d.z < 1e-10f ? 0 : sideSign;
    }
    sideSign = -sideSign;
    return effect;
}

} // namespace Client::Runtime
