#pragma once

#include <memory>

#include "engine/Math/Vector2.h"
#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"

namespace Client::Runtime {

// On a calendar page: places the page's children, except its own m_header, in rows of seven
// from the top-left corner, m_cellSize each with m_spacing between, the first row
// m_headerHeight below the page's top. Children without a rectangle transform are skipped
// in place. It arranges when enabled and again whenever the page's child count changed.
class CalendarGrid final : public Engine::Behaviour {
public:
    static constexpr int Columns = 7;

    Engine::Ref<Engine::GameObject> m_header;
    Engine::Vector2 m_cellSize{120, 120};
    Engine::Vector2 m_spacing{10, 10};
    float m_headerHeight = 0;

    // Places the children now.
    void Arrange();

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CalendarGrid>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_header); }

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    int m_arrangedChildren = -1;
};

} // namespace Client::Runtime
