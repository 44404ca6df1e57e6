#include "packages/debugmenu/Core/Presenters/LayoutGroup.h"

#include "engine/Core/ExactCast.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/HierarchyVersion.h"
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

const std::vector<LayoutGroup::Child>& LayoutGroup::ArrangedChildren() {
    const std::uint64_t version = Engine::HierarchyVersion::Current();
    if (m_children.at == version) return m_children.list;
    m_children.list.clear();
    Engine::GameObject& own = GetGameObject();
    for (int i = 0; i < own.ChildCount(); ++i) {
        Engine::GameObject& child = own.GetChild(i);
        auto* rect = Engine::ExactCast<Engine::RectTransform>(&child.GetTransform());
        if (!rect) continue;
        m_children.list.push_back({&child, rect, child.GetComponent<LayoutGroup>().Get(), child.GetComponent<LayoutElement>().Get()});
    }
    m_children.at = version;
    return m_children.list;
}

float LayoutGroup::Arrange() {
    float y = m_padding;
    bool any = false;
    for (const Child& child : ArrangedChildren()) {
        if (!child.object->ActiveSelf()) continue;
        float height = child.rect->GetRect().height;
        if (child.group && child.group->Enabled()) height = child.group->Arrange();
        if (child.element && child.element->Enabled() && child.element->MinHeight() >= 0) height = child.element->MinHeight();
        SetIfChanged(*child.rect, {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {-2.0f * m_padding, height}, {0.0f, -y});
        y += height + m_spacing;
        any = true;
    }
    if (any) y -= m_spacing;
    y += m_padding;
    if (m_fitHeight)
        if (auto* rect = Engine::ExactCast<Engine::RectTransform>(&GetTransform()); rect && rect->GetRect().height != y)
            rect->SetSizeWithCurrentAnchors(Engine::RectTransform::Axis::Vertical, y);
    return y;
}

void LayoutGroup::LateUpdate() {
    if (IsArrangingGroup(GetGameObject().Parent())) return;
    Arrange();
}

} // namespace Velostra::DebugMenu
