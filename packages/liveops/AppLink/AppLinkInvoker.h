#pragma once

#include <string>

#include "packages/liveops/AppLink/IAppLinkInvoker.h"

namespace SolVendar::LiveOpsSdk {

// Raises AppLinkInvoked with the link unchanged; opens nothing itself.
class AppLinkInvoker final : public IAppLinkInvoker {
public:
    AppLinkInvokedEvent& AppLinkInvoked() override { return m_appLinkInvoked; }
    void Invoke(const std::string& appLink) override { m_appLinkInvoked.Invoke(*this, appLink); }

private:
    AppLinkInvokedEvent m_appLinkInvoked;
};

} // namespace SolVendar::LiveOpsSdk
