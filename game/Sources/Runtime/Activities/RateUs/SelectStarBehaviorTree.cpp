/*
 * Turns one tap on star n into a sequence that first settles the effects of earlier taps, then
 * starts only the effects needed to reach n lit stars. The star and effect lists run in parallel
 * by position, and the nodes work on copies of them taken when the tree is built.
 */
#include "game/Sources/Runtime/Activities/RateUs/SelectStarBehaviorTree.h"

#include <cstddef>

#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

namespace {

using Effects_ = std::vector<Engine::Ref<Effects::Effect<>>>;

void CompleteAll(const Effects_& effects) {
    for (const auto& effect : effects)
        if (Effects::Effect<>* live = effect.Get()) live->Complete();
}

// An effect list shorter than the star list is allowed: a star without an effect at its position
// is left as it is.
void Play(const Effects_& effects, std::size_t k) {
    if (k >= effects.size()) return;
    if (Effects::Effect<>* live = effects[k].Get()) live->Play();
}

} // namespace

void SelectStarBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    for (auto& star : m_stars) map.Remap(star);
    for (auto& effect : m_showStarEffects) map.Remap(effect);
    for (auto& effect : m_hideStarEffects) map.Remap(effect);
}

BehaviorTree::NodePtr SelectStarBehaviorTree::Build(int n) {
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([shows = m_showStarEffects] { CompleteAll(shows); }),
        TreeNodes::Action([hides = m_hideStarEffects] { CompleteAll(hides); }),
        TreeNodes::Action([n, stars = m_stars, shows = m_showStarEffects, hides = m_hideStarEffects] {
            for (std::size_t k = 0; k < stars.size(); ++k) {
                Engine::GameObject* star = stars[k].Get();
                if (!star) continue;
                // Read after both completions, so the state is the one earlier effects end in, not
                // one halfway through an animation.
                const bool on = star->ActiveSelf();
                // With four stars on and n = 2, stars 0 and 1 are on already and get nothing,
                // while 2 and 3 play their hide effects.
                if (static_cast<int>(k) < n) {
                    if (!on) Play(shows, k);
                } else if (on) {
                    Play(hides, k);
                }
            }
        }),
    });
}

} // namespace Client::Runtime
