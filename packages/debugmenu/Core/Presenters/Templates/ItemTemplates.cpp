/*
 * Builds the row objects that pools later copy, out of nested rectangles, controls and a
 * presenter. Child positions are anchors, given as fractions of the parent, plus offsets in units,
 * so a row's contents follow its width. The presenter sits on the row's root object and gets
 * handles to the controls; nothing is bound to data here.
 */
#include "packages/debugmenu/Core/Presenters/Templates/ItemTemplates.h"

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/Button.h"
#include "engine/Ui/ScrollRect.h"
#include "packages/debugmenu/Core/Presenters/LayoutElement.h"
#include "packages/debugmenu/Core/Presenters/LayoutGroup.h"
#include "packages/debugmenu/Core/Presenters/MethodPresenterModifier.h"
#include "packages/debugmenu/Core/Presenters/PinPresenter.h"
#include "packages/debugmenu/Core/Presenters/Templates/UiParts.h"

namespace Velostra::DebugMenu::ItemTemplates {
namespace {

constexpr float RowHeight = 60.0f;
constexpr float ParameterHeight = 50.0f;
// Leaves 236 units for the parameter list: 300 less the 60 of the header and 4 at the bottom. Four
// inputs of 50 with three gaps of 4 take 212 and fit; a fifth makes it 266 and needs scrolling.
constexpr float MethodFullHeight = 300.0f;

// Creates the root object of a row. The height is set both on the rectangle and as the minimum of
// a LayoutElement, for the column that stacks the copies.
Engine::RectTransform& Row(const std::string& name, Engine::Transform& parent, float height) {
    Engine::GameObject& object = Engine::GameObject::Create<Engine::RectTransform>(name, &parent);
    auto& rect = dynamic_cast<Engine::RectTransform&>(object.GetTransform());
    rect.SetSizeDelta({600.0f, height});
    object.AddComponent<LayoutElement>().SetMinHeight(height);
    return rect;
}

Engine::Ref<PinPresenter> PinToggle(Engine::Transform& parent, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                    Engine::Vector2 offsetMin = {}, Engine::Vector2 offsetMax = {}) {
    Engine::RectTransform& rect = UiParts::Rect("Pin", parent, anchorMin, anchorMax, offsetMin, offsetMax);
    Engine::Toggle& toggle = UiParts::CheckBox("PinToggle", rect, {0, 0}, {1, 1});
    auto& pin = rect.GetGameObject().AddComponent<PinPresenter>();
    // PinPresenter::Awake is where the toggle is subscribed to, so this field must be set before
    // the presenter wakes; an inactive parent gives that order.
    pin.m_toggle = Engine::Ref<Engine::Toggle>(&toggle);
    return Engine::Ref<PinPresenter>(&pin);
}

} // namespace

DebugValuePresenter& ValueRow(Engine::Transform& parent) {
    Engine::RectTransform& row = Row("ValueRow", parent, RowHeight);
    // Inset by 1 unit at the top and bottom, so a 60-unit row paints 58.
    UiParts::Panel("Background", row, UiParts::RowColor, {0, 0}, {1, 1}, {0, 1}, {0, -1}).SetRaycastTarget(false);
    Engine::TextLabel& name = UiParts::Label("Name", row, "", 28, {0, 0}, {0.5f, 1});
    Engine::TextInputField& field = UiParts::InputField("Input", row, {0.5f, 0}, {0.88f, 1});
    // Overlaps the input field, as a row uses one or the other: at 600 units the field spans 300
    // to 528 and the toggle 300 to 360, with the pin from 528 to 600.
    Engine::Toggle& toggle = UiParts::CheckBox("Toggle", row, {0.5f, 0}, {0.6f, 1});
    auto& presenter = row.GetGameObject().AddComponent<DebugValuePresenter>();
    presenter.m_nameText = Engine::Ref<Engine::TextLabel>(&name);
    presenter.m_inputField = Engine::Ref<Engine::TextInputField>(&field);
    presenter.m_toggle = Engine::Ref<Engine::Toggle>(&toggle);
    presenter.m_pinViewer = PinToggle(row, {0.88f, 0}, {1, 1});
    return presenter;
}

ParameterPresenter& ParameterRow(Engine::Transform& parent) {
    Engine::RectTransform& row = Row("ParameterRow", parent, ParameterHeight);
    Engine::TextLabel& name = UiParts::Label("Name", row, "", 24, {0, 0}, {0.4f, 1});
    Engine::TextInputField& field = UiParts::InputField("Input", row, {0.4f, 0}, {1, 1});
    Engine::Toggle& toggle = UiParts::CheckBox("Toggle", row, {0.4f, 0}, {0.52f, 1});
    auto& presenter = row.GetGameObject().AddComponent<ParameterPresenter>();
    presenter.m_nameText = Engine::Ref<Engine::TextLabel>(&name);
    presenter.m_inputField = Engine::Ref<Engine::TextInputField>(&field);
    presenter.m_toggle = Engine::Ref<Engine::Toggle>(&toggle);
    return presenter;
}

// The header hangs from the top edge with fixed offsets, so it stays 60 high when the row's height
// changes, and the scroll area takes the rest. parameterTemplate is kept by handle and copied
// later by the factory, so it must still exist then; without it, Create returns an empty handle.
DebugMethodPresenter& MethodRow(Engine::Transform& parent, ParameterPresenter& parameterTemplate) {
    Engine::RectTransform& row = Row("MethodRow", parent, MethodFullHeight);
    UiParts::Panel("Background", row, UiParts::RowColor, {0, 0}, {1, 1}, {0, 1}, {0, -1}).SetRaycastTarget(false);
    // The header takes pointer hits, so a panel on the overlay can be dragged by it.
    Engine::RectTransform& header =
        UiParts::Panel("Header", row, UiParts::RowColor, {0, 1}, {1, 1}, {0, -RowHeight}, {0, 0}).GetRectTransform();
    Engine::TextLabel& name = UiParts::Label("Name", header, "", 28, {0, 0}, {0.55f, 1});
    Engine::Image& execute = UiParts::Panel("Execute", header, UiParts::AccentColor, {0.55f, 0}, {0.86f, 1}, {4, 6}, {-4, -6});
    auto& button = execute.GetGameObject().AddComponent<Engine::Button>();
    button.SetTargetGraphic(Engine::Ref<Engine::Graphic>(&execute));
    UiParts::Label("Caption", execute.GetTransform(), "Execute", 24, {0, 0}, {1, 1});

    Engine::RectTransform& scrollRect = UiParts::Rect("Parameters", row, {0, 0}, {1, 1}, {8, 4}, {-8, -RowHeight});
    Engine::RectTransform& content = UiParts::Rect("Content", scrollRect, {0, 1}, {1, 1});
    content.SetPivot({0.5f, 1}); // hangs down from the top, as the inputs stack
    auto& group = content.GetGameObject().AddComponent<LayoutGroup>();
    group.m_spacing = 4.0f;
    // Both vertical anchors of the content are at the top, so it gets no height from its parent;
    // the group supplies it from the stacked inputs.
    group.m_fitHeight = true;
    auto& scroll = scrollRect.GetGameObject().AddComponent<Engine::ScrollRect>();
    scroll.SetContent(Engine::Ref<Engine::RectTransform>(&content));
    scroll.SetViewport(Engine::Ref<Engine::RectTransform>(&scrollRect));

    auto& modifier = row.GetGameObject().AddComponent<LayoutElementMethodPresenterModifier>();
    modifier.m_scroll = Engine::Ref<Engine::ScrollRect>(&scroll);
    // This is the LayoutElement that Row added, so the modifier works on the height the column
    // sees.
    modifier.m_element = row.GetGameObject().GetComponent<LayoutElement>();

    auto& presenter = row.GetGameObject().AddComponent<DebugMethodPresenter>();
    presenter.m_nameText = Engine::Ref<Engine::TextLabel>(&name);
    presenter.m_executeButton = Engine::Ref<Engine::Button>(&button);
    presenter.m_modifier = Engine::Ref<MethodPresenterModifier>(&modifier);
    // Placed in the header rather than the row, so its full-height anchors span 60 units and not
    // the whole 300.
    presenter.m_pinViewer = PinToggle(header, {0.88f, 0}, {1, 1});
    presenter.m_factory.m_viewerTemplate = Engine::Ref<ParameterPresenter>(&parameterTemplate);
    presenter.m_factory.m_parent = Engine::Ref<Engine::Transform>(&content);
    return presenter;
}

} // namespace Velostra::DebugMenu::ItemTemplates
