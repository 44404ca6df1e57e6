#pragma once

#include <memory>
#include <string>

#include "engine/Json/Json.h"
#include "engine/Math/Color.h"
#include "engine/Math/Vector2.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {
class AssetResolver;
}

namespace Client::Runtime {

// A chapter theme's drawn piece on the lobby's canvases: when it wakes, its object becomes a
// rectangle (m_size canvas units at m_position from its parent's middle, or its parent's whole
// rectangle with m_stretch) showing the look's shape m_shape ("Hexagon", "Circle", "Diamond",
// "Star", "Heart", "Triangle", "Box", "RoundedBox") in m_color.
class ThemeShape final : public Engine::Behaviour {
public:
    std::string m_shape = "Box";
    Engine::Color m_color{1, 1, 1, 1};
    Engine::Vector2 m_size{100, 100};
    Engine::Vector2 m_position{0, 0};
    bool m_stretch = false;

    // The template fields: "shape", "color" [r, g, b, a], "size" [w, h], "position" [x, y],
    // "stretch"; an unknown shape or a malformed field throws FormatError.
    static void Read(ThemeShape& shape, const Engine::Json& fields, const Engine::AssetResolver& resolver);

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ThemeShape>(*this); }

protected:
    void Awake() override;

private:
    bool m_drawn = false;
};

} // namespace Client::Runtime
