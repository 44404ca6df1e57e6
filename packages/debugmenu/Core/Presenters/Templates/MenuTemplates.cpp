/*
 * Assembles the debug window: inactive templates, a scrolled body with a tab dropdown, and a title
 * bar. The templates are built from the inside out, with row templates going into the lists and
 * the section template going into the tab's pool. Order under one parent matters, since later
 * siblings are drawn over earlier ones. At the end MainDebugMenuViewer gets handles to the parts
 * it works with.
 */
#include "packages/debugmenu/Core/Presenters/Templates/MenuTemplates.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/Mask.h"
#include "engine/Ui/ScrollRect.h"
#include "engine/Ui/TextDropdown.h"
#include "packages/debugmenu/Core/Presenters/Draggable.h"
#include "packages/debugmenu/Core/Presenters/LayoutElement.h"
#include "packages/debugmenu/Core/Presenters/LayoutGroup.h"
#include "packages/debugmenu/Core/Presenters/Refresher.h"
#include "packages/debugmenu/Core/Presenters/Templates/ItemTemplates.h"
#include "packages/debugmenu/Core/Presenters/Templates/UiParts.h"

namespace Velostra::DebugMenu::MenuTemplates {
namespace {

constexpr float TitleHeight = 76.0f;
constexpr float DropdownHeight = 72.0f;
const Engine::Color TitleColor{0.16f, 0.3f, 0.5f, 1.0f};
const Engine::Color SectionColor{0.24f, 0.28f, 0.36f, 1.0f};

// Makes a rectangle stack its children and take its height from them. Columns are nested, so a
// longer list makes its section, and then the scrolled content, taller.
LayoutGroup& Column(Engine::RectTransform& rect, float spacing) {
    auto& group = rect.GetGameObject().AddComponent<LayoutGroup>();
    group.m_spacing = spacing;
    group.m_fitHeight = true;
    return group;
}

Engine::Button& TitleButton(const std::string& name, Engine::Transform& parent, const std::string& caption,
                            Engine::Vector2 anchorMin, Engine::Vector2 anchorMax) {
    // The insets leave a button 60 high in the 76-unit title bar.
    Engine::Image& back = UiParts::Panel(name, parent, UiParts::FieldColor, anchorMin, anchorMax, {4, 8}, {-4, -8});
    UiParts::Label("Caption", back.GetTransform(), caption, 34, {0, 0}, {1, 1}).SetAlignment(Engine::TextAnchor::MiddleCenter);
    auto& button = back.GetGameObject().AddComponent<Engine::Button>();
    button.SetTargetGraphic(Engine::Ref<Engine::Graphic>(&back));
    return button;
}

} // namespace

// Builds one list with two columns, so value rows stand above action rows whatever order the items
// come in. Both pools get their template and parent here, as they need them before the first copy
// is made.
DebugItemsPresenter& ItemsList(Engine::Transform& parent, DebugValuePresenter& valueTemplate,
                               DebugMethodPresenter& methodTemplate) {
    Engine::RectTransform& items = UiParts::Rect("Items", parent, {0, 1}, {1, 1});
    Column(items, 4);
    Engine::RectTransform& values = UiParts::Rect("Values", items, {0, 1}, {1, 1});
    Column(values, 4);
    Engine::RectTransform& methods = UiParts::Rect("Methods", items, {0, 1}, {1, 1});
    Column(methods, 4);
    // Sits on the same object as the presenter, so disabling the list also ends its refreshing
    // through OnDisable.
    auto& refresher = items.GetGameObject().AddComponent<Refresher>();
    auto& presenter = items.GetGameObject().AddComponent<DebugItemsPresenter>();
    presenter.m_valueViewers.m_viewerTemplate = Engine::Ref<DebugValuePresenter>(&valueTemplate);
    presenter.m_valueViewers.m_parent = Engine::Ref<Engine::Transform>(&values);
    presenter.m_methodViewers.m_viewerTemplate = Engine::Ref<DebugMethodPresenter>(&methodTemplate);
    presenter.m_methodViewers.m_parent = Engine::Ref<Engine::Transform>(&methods);
    presenter.m_refresher = Engine::Ref<Refresher>(&refresher);
    return presenter;
}

GroupPresenter& Section(Engine::Transform& parent, DebugValuePresenter& valueTemplate,
                        DebugMethodPresenter& methodTemplate) {
    Engine::RectTransform& section = UiParts::Rect("Section", parent, {0, 1}, {1, 1});
    Column(section, 4);
    Engine::Image& header = UiParts::Panel("Header", section, SectionColor, {0, 1}, {1, 1});
    // The header's vertical anchors are both at the top and give it no height, so this minimum is
    // what reserves its 64 units in the column.
    header.GetGameObject().AddComponent<LayoutElement>().SetMinHeight(64);
    Engine::TextLabel& name = UiParts::Label("Name", header.GetTransform(), "", 30, {0, 0}, {1, 1});
    auto& toggle = header.GetGameObject().AddComponent<Engine::Toggle>();
    toggle.SetTargetGraphic(Engine::Ref<Engine::Graphic>(&header));
    DebugItemsPresenter& items = ItemsList(section, valueTemplate, methodTemplate);
    auto& presenter = section.GetGameObject().AddComponent<GroupPresenter>();
    presenter.m_nameText = Engine::Ref<Engine::TextLabel>(&name);
    presenter.m_toggle = Engine::Ref<Engine::Toggle>(&toggle);
    presenter.m_itemsViewer = Engine::Ref<DebugItemsPresenter>(&items);
    return presenter;
}

MainDebugMenuViewer& MainWindow(Engine::Transform& parent) {
    Engine::GameObject& windowObject = Engine::GameObject::Create<Engine::RectTransform>("MainDebugMenu", &parent);
    auto& window = dynamic_cast<Engine::RectTransform&>(windowObject.GetTransform());
    window.SetSizeDelta({680, 1100});
    window.SetAnchoredPosition({0, 40});

    Engine::RectTransform& templates = UiParts::Rect("Templates", window, {0, 0}, {1, 1});
    // Switched off before the rows are built below it, so their components do not wake while half
    // wired.
    templates.GetGameObject().SetActive(false);
    DebugValuePresenter& valueRow = ItemTemplates::ValueRow(templates);
    ParameterPresenter& parameterRow = ItemTemplates::ParameterRow(templates);
    DebugMethodPresenter& methodRow = ItemTemplates::MethodRow(templates, parameterRow);
    GroupPresenter& section = Section(templates, valueRow, methodRow);

    // Stops 76 units below the top edge to leave room for the title: 1100 less 76 gives a body of
    // 1024.
    Engine::Image& body = UiParts::Panel("Body", window, UiParts::Background, {0, 0}, {1, 1}, {0, 0}, {0, -TitleHeight});
    auto& bodyGroup = body.GetGameObject().AddComponent<Engine::CanvasGroup>();
    // With 8 units left free below and 80 above for the dropdown bar, the viewport is 936 high in
    // a body of 1024, and 664 wide in a window of 680.
    Engine::Image& viewport = UiParts::Panel("Scroll", body.GetTransform(), UiParts::Background, {0, 0}, {1, 1}, {8, 8},
                                             {-8, -DropdownHeight - 8});
    // The panel gives the mask its shape; its own graphic is not drawn.
    viewport.GetGameObject().AddComponent<Engine::Mask>().SetShowMaskGraphic(false);
    Engine::RectTransform& content = UiParts::Rect("Content", viewport.GetTransform(), {0, 1}, {1, 1});
    // With the pivot at the top, added rows extend the content downwards and leave its top edge in
    // place.
    content.SetPivot({0.5f, 1});
    LayoutGroup& column = Column(content, 6);
    auto& scroll = viewport.GetGameObject().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(Engine::Ref<Engine::RectTransform>(&content));
    scroll.SetViewport(Engine::Ref<Engine::RectTransform>(&viewport.GetRectTransform()));
    // Built into the same column that receives the sections, so it starts as the first child;
    // TabPresenter::Show moves it below them.
    DebugItemsPresenter& freeItems = ItemsList(content, valueRow, methodRow);
    auto& tab = content.GetGameObject().AddComponent<TabPresenter>();
    tab.m_viewerTemplate = Engine::Ref<GroupPresenter>(&section);
    tab.m_grid = Engine::Ref<LayoutGroup>(&column);
    tab.m_itemsViewer = Engine::Ref<DebugItemsPresenter>(&freeItems);
    // After the scrolled column, so the list the dropdown opens is drawn over the sections.
    Engine::Image& tabs = UiParts::Panel("Tabs", body.GetTransform(), UiParts::FieldColor, {0, 1}, {1, 1},
                                         {8, -DropdownHeight}, {-8, -8});
    Engine::TextLabel& caption = UiParts::Label("Caption", tabs.GetTransform(), "", 32, {0, 0}, {1, 1});
    auto& dropdown = tabs.GetGameObject().AddComponent<Engine::TextDropdown>();
    dropdown.SetTargetGraphic(Engine::Ref<Engine::Graphic>(&tabs));
    dropdown.SetCaptionText(Engine::Ref<Engine::TextLabel>(&caption));
    // Matches the bar's own height: its offsets of -72 and -8 from the top leave 64.
    dropdown.SetItemHeight(64);
    auto& selector = tabs.GetGameObject().AddComponent<TabSelectorPresenter>();
    // TabSelectorPresenter::Awake subscribes to the dropdown and logs an error if it is empty, so
    // this must be set before the component wakes.
    selector.m_dropdown = Engine::Ref<Engine::TextDropdown>(&dropdown);


    Engine::Image& title = UiParts::Panel("Title", window, TitleColor, {0, 1}, {1, 1}, {0, -TitleHeight}, {0, 0});
    auto& titleGroup = title.GetGameObject().AddComponent<Engine::CanvasGroup>();
    UiParts::Label("Caption", title.GetTransform(), "DEBUG MENU", 34, {0, 0}, {0.7f, 1});
    auto& drag = title.GetGameObject().AddComponent<Draggable>();
    // Dragging the title moves the whole window, as title and body are both its children.
    drag.m_movable = Engine::Ref<Engine::RectTransform>(&window);
    Engine::Button& collapse = TitleButton("Collapse", title.GetTransform(), "_", {0.72f, 0}, {0.86f, 1});
    Engine::Button& close = TitleButton("Close", title.GetTransform(), "X", {0.86f, 0}, {1, 1});

    auto& viewer = windowObject.AddComponent<MainDebugMenuViewer>();
    // Title and body have a CanvasGroup each, so the viewer can change one and leave the other as
    // it is.
    viewer.m_header = Engine::Ref<Engine::CanvasGroup>(&titleGroup);
    viewer.m_center = Engine::Ref<Engine::CanvasGroup>(&bodyGroup);
    viewer.m_draggable = Engine::Ref<Draggable>(&drag);
    viewer.m_collapseButton = Engine::Ref<Engine::Button>(&collapse);
    viewer.m_closeButton = Engine::Ref<Engine::Button>(&close);
    viewer.m_tabSelectorViewer = Engine::Ref<TabSelectorPresenter>(&selector);
    viewer.m_tabViewer = Engine::Ref<TabPresenter>(&tab);
    return viewer;
}

} // namespace Velostra::DebugMenu::MenuTemplates
