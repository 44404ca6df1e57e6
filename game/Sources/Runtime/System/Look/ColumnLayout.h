#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Ui/RectTransform.h"

namespace Client::Runtime::Look {

// Stacks the active children of its rectangle from its top down in sibling order, m_spacing
// canvas units apart, each anchored at the top centre with its top edge on the line, and
// makes its own height their total, every frame before drawing (a list's content).
class ColumnLayout final : public Engine::Behaviour {
public:
    float m_spacing = 10.0f;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ColumnLayout>(*this); }

protected:
    void LateUpdate() override {
        auto* rect = dynamic_cast<Engine::RectTransform*>(&GetGameObject().GetTransform());
        if (!rect)
            return;
        float y = 0;
        int count = 0;
        for (int i = 0; i < rect->ChildCount(); ++i) {
            auto* child = dynamic_cast<Engine::RectTransform*>(&rect->GetChild(i));
            if (!child || !child->GetGameObject().ActiveSelf())
                continue;
            if (count++ > 0)
                y += m_spacing;
            child->SetAnchorMin({0.5f, 1});
            child->SetAnchorMax({0.5f, 1});
            child->SetPivot({0.5f, 1});
            child->SetAnchoredPosition({0, -y});
            y += child->SizeDelta().y;
        }
        rect->SetSizeDelta({rect->SizeDelta().x, y});
    }
};

} // namespace Client::Runtime::Look
