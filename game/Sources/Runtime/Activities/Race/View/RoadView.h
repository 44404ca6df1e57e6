#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"

namespace Client::Runtime {

// One lane's road: the place badges (badge k for place k + 1) and the medals that the
// result screen brings above the overlays.
class RoadView final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::GameObject>> m_positions;
    std::vector<Engine::Ref<Engine::GameObject>> m_medals;

    const std::vector<Engine::Ref<Engine::GameObject>>& Positions() const noexcept { return m_positions; }
    const std::vector<Engine::Ref<Engine::GameObject>>& Medals() const noexcept { return m_medals; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RoadView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& badge : m_positions) map.Remap(badge);
        for (auto& medal : m_medals) map.Remap(medal);
    }
};

} // namespace Client::Runtime
