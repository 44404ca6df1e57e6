#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Render/Material.h"
#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"

namespace Client::Runtime {

// The highlight look of a cell: while enabled it listens to the cell's Highlight event and
// puts the highlight material (true) or the cell model's own material, noted when the
// component starts, on the cell model's renderer.
class CellHighlightRunner final : public Engine::Behaviour {
public:
    Engine::Ref<CellView> m_cellView;

    CellHighlightRunner() = default;
    CellHighlightRunner(const CellHighlightRunner& other) : Engine::Behaviour(other), m_cellView(other.m_cellView) {}

    void Highlight(bool highlighted);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CellHighlightRunner>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_cellView); }

protected:
    void OnEnable() override;
    void OnDisable() override { m_subscription.Disconnect(); }
    void Start() override;

private:
    std::shared_ptr<Engine::Material> m_cellMaterial;
    bool m_started = false;
    Engine::Connection m_subscription;
};

} // namespace Client::Runtime
