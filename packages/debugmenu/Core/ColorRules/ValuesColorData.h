#pragma once

#include <string>

#include "packages/debugmenu/Core/ColorRules/ColorData.h"

namespace Velostra::DebugMenu {

// Matches a number in [min, max], both ends included; bounds given in the wrong order are put
// in order. Anything that is no number (a boolean, a text) is logged as an error and does not
// match; none does not match.
class ValuesColorData final : public ColorData {
public:
    ValuesColorData(double min, double max);
    std::optional<Engine::Color> GetColor(const Value& value) const override;
    // "Color = RGBA(1.000, 0.000, 0.000, 1.000), min = 0, max = 15"
    std::string ToString() const;

    double Min() const noexcept { return m_min; }
    double Max() const noexcept { return m_max; }

private:
    double m_min;
    double m_max;
};

} // namespace Velostra::DebugMenu
