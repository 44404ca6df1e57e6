/*
 * Builds the debug button and drives it: Add creates the box and the button and attaches the
 * component, Awake settles visibility and subscribes, and a click is passed on to the menu.
 * Injection has to come before Awake, which reads the debug switch.
 */
#include "game/Sources/Runtime/Activities/Shared/DebugMenu/OpenDebugMenu.h"

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/State/EnableDebugMenuState.h"
#include "packages/debugmenu/Core/Registry/MainDebugMenu.h"

namespace Client::Runtime {

Engine::GameObject& OpenDebugMenu::Add(Engine::Transform& parent, Engine::Vector2 anchor, Engine::Vector2 position,
                                       Engine::Vector2 size) {
    Engine::GameObject& object = Look::Box(Name, parent, anchor, position, size);
    auto& button = Look::Button(object, Text, Look::Palette::ButtonSecondary, Look::FontSize::Small);
    object.AddComponent<OpenDebugMenu>().m_button = Engine::Ref<Engine::Button>(&button);
    return object;
}

// Copies field by field and leaves out m_click: that connection belongs to the original, and the
// copy makes its own in Awake.
std::shared_ptr<Engine::Component> OpenDebugMenu::Clone() const {
    auto copy = std::make_shared<OpenDebugMenu>();
    copy->m_button = m_button;
    copy->m_mainDebugMenu = m_mainDebugMenu;
    copy->m_enableDebugMenuState = m_enableDebugMenuState;
    return copy;
}

// Assigns both fields whatever they held, so pointers set by hand or copied by Clone are replaced.
void OpenDebugMenu::Inject(Engine::DiContainer& container) {
    m_mainDebugMenu = container.TryResolve<Velostra::DebugMenu::MainDebugMenu>();
    m_enableDebugMenuState = container.TryResolve<EnableDebugMenuState>();
}

void OpenDebugMenu::Awake() {
    if (!m_enableDebugMenuState || !m_enableDebugMenuState->Value()) GetGameObject().SetActive(false);
    // The handler captures a bare this, so the connection must be cut before the component is
    // gone; OnDestroy does that.
    if (m_button) m_click = m_button->onClick.Connect([this] { OnClick(); });
}

void OpenDebugMenu::OnDestroy() { m_click.Disconnect(); }

void OpenDebugMenu::OnClick() {
    if (m_mainDebugMenu) m_mainDebugMenu->Activate();
}

} // namespace Client::Runtime
