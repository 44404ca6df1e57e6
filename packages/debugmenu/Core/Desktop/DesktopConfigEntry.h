#pragma once

#include <string>

#include "engine/Math/Vector2.h"

namespace Velostra::DebugMenu {

// The saved pin state and relative position of one item; equal by id alone.
class DesktopConfigEntry final {
public:
    DesktopConfigEntry() = default;
    DesktopConfigEntry(std::string id, bool pinned, Engine::Vector2 position)
        : m_id(std::move(id)), m_pinned(pinned), m_position(position) {}

    const std::string& Id() const noexcept { return m_id; }
    bool Pinned() const noexcept { return m_pinned; }
    Engine::Vector2 Position() const noexcept { return m_position; }

    friend bool operator==(const DesktopConfigEntry& a, const DesktopConfigEntry& b) noexcept { return a.m_id == b.m_id; }

private:
    std::string m_id;
    bool m_pinned = false;
    Engine::Vector2 m_position{0.0f, 0.0f};
};

} // namespace Velostra::DebugMenu
