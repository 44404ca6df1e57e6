#pragma once

#include <optional>

#include "engine/Math/Color.h"
#include "packages/debugmenu/Core/Members/Value.h"

namespace Velostra::DebugMenu {

// A colour rule of a value: its Color when the value matches, else nothing.
class ColorData {
public:
    virtual ~ColorData() = default;
    virtual std::optional<Engine::Color> GetColor(const Value& value) const = 0;

    static constexpr Engine::Color Default{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color Color = Default;
};

// Matches a boolean equal to its value (not a text).
class BoolColorData final : public ColorData {
public:
    explicit BoolColorData(bool value) : m_value(value) {}
    std::optional<Engine::Color> GetColor(const Value& value) const override {
        const bool* held = value.TryGet<bool>();
        if (held && *held == m_value) return Color;
        return std::nullopt;
    }

private:
    bool m_value = false;
};

// Matches a text equal to its value, letter case included.
class StringColorData final : public ColorData {
public:
    explicit StringColorData(std::string value) : m_value(std::move(value)) {}
    std::optional<Engine::Color> GetColor(const Value& value) const override {
        const std::string* held = value.TryGet<std::string>();
        if (held && *held == m_value) return Color;
        return std::nullopt;
    }

private:
    std::string m_value;
};

} // namespace Velostra::DebugMenu
