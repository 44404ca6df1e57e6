#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Configuration/SupportConfig.h"

namespace Client::Runtime {

// The support desk's main component: its object exists while the desk's screens are open.
class SupportDeskView final : public Engine::Behaviour {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SupportDeskView>(*this); }
};

// The support desk. OpenSupport returns at once; the desk then opens its new-request screen.
class ISupportDesk {
public:
    virtual ~ISupportDesk() = default;
    virtual void OpenSupport() = 0;
};

// Stands in for the vendor's desk: OpenSupport makes a window of its own (a canvas over
// everything with "Support", a line naming the support mail address that requests go to, and
// a "Close" that destroys the window) holding the SupportDeskView, and counts the calls.
class SupportDeskStandIn final : public ISupportDesk {
public:
    static constexpr int SortingOrder = 200;

    // The window's line: "Write to us at <address>.", or without an address "Write to us by mail.".
    static std::string MailLine(const std::string& address);

    void Inject(Engine::DiContainer& container);
    void OpenSupport() override;
    int Opened() const noexcept { return m_opened; }

private:
    std::shared_ptr<SupportConfig> m_supportConfig;
    int m_opened = 0;
};

} // namespace Client::Runtime
