#pragma once

#include "engine/Math/Color.h"
#include "game/Sources/Runtime/Configuration/Board/CellLockType.h"

namespace Client::Runtime {

// A break colour by the lock type of an empty cell.
struct CellBreakColorData {
    CellLockType m_type = CellLockType::None;
    Engine::Color32 m_color;

    CellBreakColorData() = default;
    CellBreakColorData(CellLockType type, Engine::Color32 color) : m_type(type), m_color(color) {}
    CellLockType Type() const noexcept { return m_type; }
    Engine::Color32 Color() const noexcept { return m_color; }
};

} // namespace Client::Runtime
