#pragma once

#include "engine/Math/Color.h"
#include "engine/Scenes/Component.h"
#include "engine/Ui/UiStructure.h"

namespace Engine {

// The drawing state of one UI graphic that the graphic's own colour does not hold: the tint
// that control transitions fade to, and the cull flag. Added to a graphic's object on demand.
class CanvasRenderer final : public Component {
public:
    ~CanvasRenderer() override { UiStructure::Changed(); }

    Color GetColor() const noexcept { return m_color; }
    void SetColor(Color color) noexcept { m_color = color; }
    float GetAlpha() const noexcept { return m_color.a; }
    void SetAlpha(float alpha) noexcept { m_color.a = alpha; }
    bool Cull() const noexcept { return m_cull; }
    void SetCull(bool cull) noexcept { m_cull = cull; }

    std::shared_ptr<Component> Clone() const override { return std::make_shared<CanvasRenderer>(*this); }

private:
    Color m_color = Color::white;
    bool m_cull = false;
};

} // namespace Engine
