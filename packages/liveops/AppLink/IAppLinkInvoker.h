#pragma once

#include <string>

#include "engine/Core/Event.h"

namespace SolVendar::LiveOpsSdk {

class IAppLinkInvoker;
// (sender, link) when a popup's app-link button was pressed.
using AppLinkInvokedEvent = Engine::Event<IAppLinkInvoker&, const std::string&>;

// Reports a link to whoever subscribes; opening it is theirs.
class IAppLinkInvoker {
public:
    virtual ~IAppLinkInvoker() = default;
    virtual AppLinkInvokedEvent& AppLinkInvoked() = 0;
    virtual void Invoke(const std::string& appLink) = 0;
};

} // namespace SolVendar::LiveOpsSdk
