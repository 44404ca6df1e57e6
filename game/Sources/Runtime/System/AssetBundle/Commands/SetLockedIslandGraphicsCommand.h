#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"
#include "packages/effects/Tween/ColorTweenEffect.h"

namespace Client::Runtime {

using SceneObjectProperty = std::shared_ptr<BehaviorTree::IReadOnlyStateProperty<Engine::Ref<Engine::GameObject>>>;

// Aims the island colour effects without playing them: the image of the object `first` holds
// becomes the unlocked effect's target, the image of the object `second` holds the target of
// the locked, fade-in and fade-out effects. An empty object (or one without an image) gives
// those effects no target; an effect not set is skipped.
// The unlocked and locked effects start from the image's colour when aimed; the unlocked one ends on the
// colour the image had when the command first aimed at it (its own look), so an island dimmed
// as locked gets its look back.
class SetLockedIslandGraphicsCommand final : public Commands::Engine::NoResponseComponentCommand<SceneObjectProperty, SceneObjectProperty> {
public:
    Engine::Ref<Effects::Tween::ImageColorEffect> m_unlockedEffect;
    Engine::Ref<Effects::Tween::ImageColorEffect> m_lockedEffect;
    Engine::Ref<Effects::Tween::ImageColorEffect> m_fadeInEffect;
    Engine::Ref<Effects::Tween::ImageColorEffect> m_fadeOutEffect;

    void Execute(SceneObjectProperty first, SceneObjectProperty second) override;

    // The colour `image` had when first aimed at (recorded now when it was not yet).
    Engine::Color OwnColor(const Engine::Ref<Engine::Image>& image);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SetLockedIslandGraphicsCommand>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_unlockedEffect);
        map.Remap(m_lockedEffect);
        map.Remap(m_fadeInEffect);
        map.Remap(m_fadeOutEffect);
    }

private:
    std::vector<std::pair<Engine::Ref<Engine::Image>, Engine::Color>> m_ownColors;
};

} // namespace Client::Runtime
