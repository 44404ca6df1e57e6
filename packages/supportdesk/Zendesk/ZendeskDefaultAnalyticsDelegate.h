#pragma once

#include "packages/supportdesk/Zendesk/IZendeskAnalyticsDelegate.h"

namespace SolVendar::Zendesk {

// "Screen_Interaction" "screen_element" = "FAQ" / "support" on screen "Settings", and
// "support_send" on screen "ZenDesk"; no game type, no payload.
class ZendeskDefaultAnalyticsDelegate final : public IZendeskAnalyticsDelegate {
public:
    void LogOpenHelpCenter() override;
    void LogOpenSupport() override;
    void LogSendMessageToSupport() override;
};

} // namespace SolVendar::Zendesk
