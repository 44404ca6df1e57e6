#pragma once

namespace SolVendar::Zendesk {

// What the support-desk screens report: the help centre opened, the request form set up, a
// request sent.
class IZendeskAnalyticsDelegate {
public:
    virtual ~IZendeskAnalyticsDelegate() = default;
    virtual void LogOpenHelpCenter() = 0;
    virtual void LogOpenSupport() = 0;
    virtual void LogSendMessageToSupport() = 0;
};

} // namespace SolVendar::Zendesk
