#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "engine/Math/Color.h"
#include "packages/debugmenu/Core/Attributes/Colors.h"
#include "packages/debugmenu/Core/ColorRules/ColorData.h"
#include "packages/debugmenu/Core/ColorRules/ValuesColorData.h"
#include "packages/debugmenu/Core/Members/Attribute.h"

namespace Velostra::DebugMenu {

// One colour rule of a value; a member may carry several, asked in declaration order. The
// colour is a template or components (alpha 1 when left out); the last arguments choose the
// rule: min and max a range of numbers, a text an equal text, a bool an equal boolean.
class DebugValueColor final : public Attribute {
public:
    DebugValueColor(Colors color, double min, double max) : Data(Made<ValuesColorData>(GetColor(color), min, max)) {}
    DebugValueColor(float r, float g, float b, float a, double min, double max)
        : Data(Made<ValuesColorData>(GetColor(r, g, b, a), min, max)) {}
    DebugValueColor(float r, float g, float b, double min, double max)
        : Data(Made<ValuesColorData>(GetColor(r, g, b, 1.0f), min, max)) {}

    DebugValueColor(Colors color, std::string value) : Data(Made<StringColorData>(GetColor(color), std::move(value))) {}
    DebugValueColor(float r, float g, float b, float a, std::string value)
        : Data(Made<StringColorData>(GetColor(r, g, b, a), std::move(value))) {}
    DebugValueColor(float r, float g, float b, std::string value)
        : Data(Made<StringColorData>(GetColor(r, g, b, 1.0f), std::move(value))) {}

    // Exactly a bool, so that neither a number nor a text literal picks these.
    template <std::same_as<bool> B>
    DebugValueColor(Colors color, B value) : Data(Made<BoolColorData>(GetColor(color), value)) {}
    template <std::same_as<bool> B>
    DebugValueColor(float r, float g, float b, float a, B value) : Data(Made<BoolColorData>(GetColor(r, g, b, a), value)) {}
    template <std::same_as<bool> B>
    DebugValueColor(float r, float g, float b, B value) : Data(Made<BoolColorData>(GetColor(r, g, b, 1.0f), value)) {}

    static Engine::Color GetColor(Colors color) noexcept { return ColorOf(color); }
    static Engine::Color GetColor(float r, float g, float b, float a) noexcept { return {r, g, b, a}; }

    std::shared_ptr<const ColorData> Data;

private:
    template <typename Rule, typename... A>
    static std::shared_ptr<const ColorData> Made(Engine::Color color, A&&... arguments) {
        auto rule = std::make_shared<Rule>(std::forward<A>(arguments)...);
        rule->Color = color;
        return rule;
    }
};

} // namespace Velostra::DebugMenu
