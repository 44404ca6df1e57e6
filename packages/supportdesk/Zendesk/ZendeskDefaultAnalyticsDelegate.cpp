/*
 * Reports support-desk actions to the shared analytics object as one kind of event, differing only
 * in element and screen names. The delegate's methods all go through Interaction, so a change to
 * the event's shape there reaches each of them.
 */
#include "packages/supportdesk/Zendesk/ZendeskDefaultAnalyticsDelegate.h"

#include <string>

#include "packages/platform/Analytics/Analytics.h"

namespace SolVendar::Zendesk {
namespace {

void Interaction(const char* element, const char* screen) {
    Analytics::Analytics::Shared().LogEvent("Screen_Interaction", std::string("screen_element"), std::string(element), std::nullopt,
                                            std::string(screen), std::shared_ptr<Analytics::ObjectPayload>());
}

} // namespace

void ZendeskDefaultAnalyticsDelegate::LogOpenHelpCenter() { Interaction("FAQ", "Settings"); }
void ZendeskDefaultAnalyticsDelegate::LogOpenSupport() { Interaction("support", "Settings"); }
void ZendeskDefaultAnalyticsDelegate::LogSendMessageToSupport() { Interaction("support_send", "ZenDesk"); }

} // namespace SolVendar::Zendesk
