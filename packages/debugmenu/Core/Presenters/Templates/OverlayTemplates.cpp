/*
 * Builds the pinned overlay's object tree in code and wires its components together. Overlay first
 * fills an inactive "Templates" child with a value label and with a method row reworked into a
 * free-standing panel, then adds the grid and the free area. The viewer on the root comes last,
 * because it takes references to all of these: both of its viewer pools draw on the templates and
 * use the free area as parent.
 */
#include "packages/debugmenu/Core/Presenters/Templates/OverlayTemplates.h"

#include "engine/Scenes/GameObject.h"
#include "packages/debugmenu/Core/Presenters/Draggable.h"
#include "packages/debugmenu/Core/Presenters/Templates/ItemTemplates.h"
#include "packages/debugmenu/Core/Presenters/Templates/UiParts.h"

namespace Velostra::DebugMenu::OverlayTemplates {
namespace {

const Engine::Color LabelBackground{0.0f, 0.0f, 0.0f, 0.55f};

} // namespace

DesktopValueViewer& ValueLabel(Engine::Transform& parent) {
    // Both anchors sit on the parent's centre, so the size delta below is the label's whole size
    // and not an addition to a stretched one.
    Engine::Image& back = UiParts::Panel("PinnedValue", parent, LabelBackground, {0.5f, 0.5f}, {0.5f, 0.5f});
    back.GetRectTransform().SetSizeDelta({240, 44});
    // The text inside already ignores the pointer, so with this the whole label lets hits through
    // to what lies behind it.
    back.SetRaycastTarget(false);
    Engine::TextLabel& text = UiParts::Label("Value", back.GetTransform(), "", 30, {0, 0}, {1, 1});
    auto& viewer = back.GetGameObject().AddComponent<DesktopValueViewer>();
    viewer.m_valueText = Engine::Ref<Engine::TextLabel>(&text);
    return viewer;
}

DesktopDebugMenuViewer& Overlay(Engine::Transform& parent) {
    Engine::RectTransform& root = UiParts::Rect("DesktopDebugMenu", parent, {0, 0}, {1, 1});
    Engine::RectTransform& templates = UiParts::Rect("Templates", root, {0, 0}, {1, 1});
    // Switched off before any template is created below it, so no template is ever active in the
    // hierarchy here.
    templates.GetGameObject().SetActive(false);
    DesktopValueViewer& label = ValueLabel(templates);
    ParameterPresenter& parameter = ItemTemplates::ParameterRow(templates);
    DebugMethodPresenter& panel = ItemTemplates::MethodRow(templates, parameter);
    auto& panelRect = dynamic_cast<Engine::RectTransform&>(panel.GetTransform());
    panelRect.SetAnchorMin({0.5f, 0.5f});
    panelRect.SetAnchorMax({0.5f, 0.5f});
    // Only the width is replaced; the height is the one the method row was built with.
    panelRect.SetSizeDelta({440, panelRect.SizeDelta().y});
    // On the free area no layout group sizes the panel: its own rectangle follows the inputs.
    panel.m_modifier->SetEnabled(false);
    auto& sizer = panel.GetGameObject().AddComponent<RectTransformMethodPresenterModifier>();
    // The scroll reference is taken from the old modifier, so this has to happen before m_modifier
    // is pointed at the new one.
    sizer.m_scroll = panel.m_modifier->m_scroll;
    sizer.m_element = Engine::Ref<Engine::RectTransform>(&panelRect);
    panel.m_modifier = Engine::Ref<MethodPresenterModifier>(&sizer);
    // The name text sits directly in the header, so its parent is the part to grab, while the
    // rectangle that moves is the whole panel's.
    Engine::Transform* header = panel.m_nameText->GetTransform().Parent();
    auto& drag = header->GetGameObject().AddComponent<Draggable>();
    drag.m_movable = Engine::Ref<Engine::RectTransform>(&panelRect);

    Engine::RectTransform& grid = UiParts::Rect("Grid", root, {0, 1}, {0, 1});
    // The pivot matches the top-left anchor, so the column keeps that corner in place and grows
    // downwards as its height is fitted.
    grid.SetPivot({0, 1});
    grid.SetSizeDelta({260, 0});
    auto& column = grid.GetGameObject().AddComponent<LayoutGroup>();
    column.m_fitHeight = true;
    Engine::RectTransform& free = UiParts::Rect("Free", root, {0, 0}, {1, 1});

    auto& refresher = root.GetGameObject().AddComponent<Refresher>();
    auto& focusable = root.GetGameObject().AddComponent<Focusable>();
    focusable.m_target = Engine::Ref<Engine::Transform>(&root);
    auto& viewer = root.GetGameObject().AddComponent<DesktopDebugMenuViewer>();
    viewer.m_valueViewers.m_viewerTemplate = Engine::Ref<DesktopValueViewer>(&label);
    viewer.m_valueViewers.m_parent = Engine::Ref<Engine::Transform>(&free);
    viewer.m_methodViewers.m_viewerTemplate = Engine::Ref<DebugMethodPresenter>(&panel);
    viewer.m_methodViewers.m_parent = Engine::Ref<Engine::Transform>(&free);
    viewer.m_grid = Engine::Ref<LayoutGroup>(&column);
    viewer.m_focusable = Engine::Ref<Focusable>(&focusable);
    viewer.m_refresher = Engine::Ref<Refresher>(&refresher);
    return viewer;
}

} // namespace Velostra::DebugMenu::OverlayTemplates
