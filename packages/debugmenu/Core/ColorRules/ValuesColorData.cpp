/*
 * Colours a value by numeric range: the constructor orders the bounds, GetColor converts the value
 * and tests it, and ToString describes the rule for the error log.
 */
#include "packages/debugmenu/Core/ColorRules/ValuesColorData.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"

namespace Velostra::DebugMenu {

ValuesColorData::ValuesColorData(double min, double max) : m_min(std::min(min, max)), m_max(std::max(min, max)) {}

std::optional<Engine::Color> ValuesColorData::GetColor(const Value& value) const {
    // None leaves quietly here; past this line a value that does not convert is logged.
    if (value.IsNone()) return std::nullopt;
    const std::optional<double> number = value.AsDouble();
    if (!number) {
        Engine::Log::Error("DebugMenu: the colour rule {} got the value '{}', which is no number", ToString(),
                           value.ToText());
        return std::nullopt;
    }
    // NaN fails both comparisons and so gets no colour.
    if (m_min <= *number && *number <= m_max) return Color;
    return std::nullopt;
}

std::string ValuesColorData::ToString() const {
    return fmt::format("Color = RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f}), min = {}, max = {}", Color.r, Color.g, Color.b,
                       Color.a, Engine::Strings::ToString(m_min), Engine::Strings::ToString(m_max));
}

} // namespace Velostra::DebugMenu
