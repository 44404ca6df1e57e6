#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationProviders.h"

namespace Client::Runtime {

// The popup's stars as it opens: when it wakes, the stars at positions below
// `StartStarsCount` are on and the others off (all off without a configuration, logged).
class RateUsStarPicker final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> m_stars;
    std::shared_ptr<RateUsConfigurationProvider> m_rateUsConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RateUsStarPicker>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& star : m_stars) map.Remap(star);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
};

} // namespace Client::Runtime
