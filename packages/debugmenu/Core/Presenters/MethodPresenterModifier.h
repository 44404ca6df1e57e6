#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/ScrollRect.h"
#include "packages/debugmenu/Core/Presenters/LayoutElement.h"

namespace Velostra::DebugMenu {

// Sizes an action row by its parameter count: without parameters the scroll view of inputs is
// inactive and the row takes m_emptyHeight; with parameters the scroll view shows and the row
// takes the height it had when the modifier woke.
class MethodPresenterModifier : public Engine::Behaviour {
public:
    Engine::Ref<Engine::ScrollRect> m_scroll;
    float m_emptyHeight = 125.0f;

    virtual float Height() const = 0;
    virtual void SetHeight(float height) = 0;
    float FullHeight() const noexcept { return m_fullHeight; }

    void Modify(int parametersCount);

protected:
    void Awake() override;
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_scroll); }

private:
    float m_fullHeight = 0.0f;
};

// Height is the element's minimum height.
class LayoutElementMethodPresenterModifier final : public MethodPresenterModifier {
public:
    Engine::Ref<LayoutElement> m_element;

    float Height() const override { return m_element ? m_element->MinHeight() : 0.0f; }
    void SetHeight(float height) override {
        if (m_element) m_element->SetMinHeight(height);
    }
    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<LayoutElementMethodPresenterModifier>(*this);
    }

protected:
    void RemapReferences(const Engine::CloneMap& map) override {
        MethodPresenterModifier::RemapReferences(map);
        map.Remap(m_element);
    }
};

// Height is the y of the rectangle's size delta; writing it keeps the x.
class RectTransformMethodPresenterModifier final : public MethodPresenterModifier {
public:
    Engine::Ref<Engine::RectTransform> m_element;

    float Height() const override { return m_element ? m_element->SizeDelta().y : 0.0f; }
    void SetHeight(float height) override {
        if (m_element) m_element->SetSizeDelta({m_element->SizeDelta().x, height});
    }
    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<RectTransformMethodPresenterModifier>(*this);
    }

protected:
    void RemapReferences(const Engine::CloneMap& map) override {
        MethodPresenterModifier::RemapReferences(map);
        map.Remap(m_element);
    }
};

} // namespace Velostra::DebugMenu
