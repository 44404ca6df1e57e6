#pragma once

#include <string>
#include <utility>

#include "engine/Math/Color.h"

namespace Client::Runtime {

// A break colour by key: a chip symbol as a one-character string, or a blocker key
// ("w" planks, "ch" nest, "chb" brown nest, "pb" pepper bombs).
struct HammerBreakColorData {
    std::string m_id;
    Engine::Color32 m_color;

    HammerBreakColorData() = default;
    HammerBreakColorData(std::string id, Engine::Color32 color) : m_id(std::move(id)), m_color(color) {}
    const std::string& Id() const noexcept { return m_id; }
    Engine::Color32 Color() const noexcept { return m_color; }
};

} // namespace Client::Runtime
