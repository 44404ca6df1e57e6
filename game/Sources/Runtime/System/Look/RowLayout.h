/*
 * Lays out a row of interface rectangles in two passes over the children: the first sums the
 * widths and gaps of the active ones, the second walks from the left edge of that total and
 * centres each child in its slot. Both passes have to skip the same children, or the row drifts
 * off centre.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/RectTransform.h"

namespace Client::Runtime::Look {

// Places the active children of its rectangle side by side, centred on it, m_spacing canvas
// units apart (each child's width counts), every frame before drawing.
class RowLayout final : public Engine::Behaviour {
public:
    float m_spacing = 20.0f;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RowLayout>(*this); }

protected:
    void LateUpdate() override {
        auto* rect = dynamic_cast<Engine::RectTransform*>(&GetGameObject().GetTransform());
        if (!rect) return;
        float width = 0;
        int count = 0;
        for (int i = 0; i < rect->ChildCount(); ++i) {
            auto* child = dynamic_cast<Engine::RectTransform*>(&rect->GetChild(i));
            if (!child || !child->GetGameObject().ActiveSelf()) continue;
            width += child->SizeDelta().x + (count++ > 0 ? m_spacing : 0.0f);
        }
        // Widths 100 and 60 with spacing 20 total 180, so x starts at -90 and the children get
        // positions -40 and 60.
        float x = -width / 2;
        for (int i = 0; i < rect->ChildCount(); ++i) {
            auto* child = dynamic_cast<Engine::RectTransform*>(&rect->GetChild(i));
            if (!child || !child->GetGameObject().ActiveSelf()) continue;
            child->SetAnchorMin({0.5f, 0.5f});
            child->SetAnchorMax({0.5f, 0.5f});
            child->SetAnchoredPosition({x + child->SizeDelta().x / 2, 0});
            x += child->SizeDelta().x + m_spacing;
        }
    }
};

} // namespace Client::Runtime::Look
