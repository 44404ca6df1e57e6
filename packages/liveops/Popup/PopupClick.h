#pragma once

#include <functional>
#include <string>

#include "engine/Core/Event.h"
#include "engine/Scenes/Component.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Button.h"

namespace SolVendar::LiveOpsSdk {

// The button whose click a popup component answers, set on the template: a button given by
// the scene builder, or the path of an object below the component's own ("" the object itself;
// names joined by '/') whose Button is taken when the component wakes. A copy keeps the
// target (Remap points it into the copy) and starts unbound.
class PopupClick final {
public:
    PopupClick() = default;
    PopupClick(const PopupClick& other) : m_button(other.m_button), m_path(other.m_path) {}
    PopupClick& operator=(const PopupClick&) = delete;

    void SetButton(Engine::Ref<Engine::Button> button) { m_button = std::move(button); }
    void SetPath(std::string path) { m_path = std::move(path); }
    const std::string& Path() const noexcept { return m_path; }
    const Engine::Ref<Engine::Button>& Button() const noexcept { return m_button; }

    // Connects `pressed` to the target's click for the owner's life; no target: nothing.
    void Bind(const Engine::Component& owner, std::function<void()> pressed);
    void Remap(const Engine::CloneMap& map) { map.Remap(m_button); }

private:
    Engine::Ref<Engine::Button> m_button;
    std::string m_path;
    Engine::Connection m_connection;
};

} // namespace SolVendar::LiveOpsSdk
