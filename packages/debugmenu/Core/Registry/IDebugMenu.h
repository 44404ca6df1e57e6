#pragma once

#include <memory>
#include <utility>

#include "engine/Core/Event.h"

namespace Velostra::DebugMenu {

class IDebugMenu {
public:
    virtual ~IDebugMenu() = default;
    virtual Engine::Event<>& DeactivatedEvent() = 0;
    virtual bool IsActive() const = 0;
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

// A menu with its viewer (none until one is attached). Activate makes it active; Deactivate
// makes it inactive, then raises DeactivatedEvent.
template <typename TViewer>
class BaseDebugMenu : public IDebugMenu {
public:
    BaseDebugMenu() = default;
    explicit BaseDebugMenu(std::shared_ptr<TViewer> viewer) : m_viewer(std::move(viewer)) {}

    const std::shared_ptr<TViewer>& Viewer() const noexcept { return m_viewer; }
    // For a menu made before its screen: the screen attaches itself once it exists.
    void SetViewer(std::shared_ptr<TViewer> viewer) { m_viewer = std::move(viewer); }

    Engine::Event<>& DeactivatedEvent() override { return m_deactivatedEvent; }
    bool IsActive() const override { return m_isActive; }
    void Activate() override { m_isActive = true; }
    void Deactivate() override {
        m_isActive = false;
        m_deactivatedEvent.Invoke();
    }

private:
    std::shared_ptr<TViewer> m_viewer;
    Engine::Event<> m_deactivatedEvent;
    bool m_isActive = false;
};

} // namespace Velostra::DebugMenu
