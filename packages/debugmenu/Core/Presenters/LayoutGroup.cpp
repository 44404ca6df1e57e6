#include "packages/debugmenu/Core/Presenters/LayoutGroup.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/RectTransform.h"
#include "packages/debugmenu/Core/Presenters/LayoutElement.h"

namespace Velostra::DebugMenu {
namespace {

bool IsArrangingGroup(const Engine::GameObject* object) {
    if (!object) return false;
    auto group = object->GetComponent<LayoutGroup>();
    return group && group->Enabled();
}

void SetIfChanged(Engine::RectTransform& rect, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                  Engine::Vector2 pivot, Engine::Vector2 size, Engine::Vector2 position) {
    if (!(rect.AnchorMin() == anchorMin)) rect.SetAnchorMin(anchorMin);
    if (!(rect.AnchorMax() == anchorMax)) rect.SetAnchorMax(anchorMax);
    if (!(rect.Pivot() == pivot)) rect.SetPivot(pivot);
    if (!(rect.SizeDelta() == size)) rect.SetSizeDelta(size);
    if (!(rect.AnchoredPosition() == position)) rect.SetAnchoredPosition(position);
}

} // namespace

float LayoutGroup::Arrange() {
    Engine::GameObject& own = GetGameObject();
    float y = m_padding;
    bool any = false;
    for (int i = 0; i < own.ChildCount(); ++i) {
        Engine::GameObject& child = own.GetChild(i);
        if (!child.ActiveSelf()) continue;
        auto* rect = dynamic_cast<Engine::RectTransform*>(&child.GetTransform());
        if (!rect) continue;
        float height = rect->GetRect().height;
        if (IsArrangingGroup(&child)) height = child.GetComponent<LayoutGroup>()->Arrange();
        if (auto element = child.GetComponent<LayoutElement>(); element && element->Enabled() && element->MinHeight() >= 0)
            height = element->MinHeight();
        SetIfChanged(*rect, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {-2.0f * m_padding, height}, {0.0f, -y});
        y += height + m_spacing;
        any = true;
    }
    if (any) y -= m_spacing;
    y += m_padding;
    if (m_fitHeight)
        if (auto* rect = dynamic_cast<Engine::RectTransform*>(&GetTransform()); rect && rect->GetRect().height != y)
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, y);
    return y;
}

void LayoutGroup::LateUpdate() {
    if (IsArrangingGroup(GetGameObject().Parent())) return;
    Arrange();
}

} // namespace Velostra::DebugMenu
