#include "game/Sources/Runtime/System/SDK/SupportDesk.h"

#include "game/Sources/Runtime/System/SDK/SupportDeskSdkStandIn.h"
#include "packages/supportdesk/Zendesk/ZendeskManager.h"

namespace Client::Runtime {

void ZendeskSupportDesk::OpenSupport() {
    if (!SolVendar::Zendesk::ZendeskManager::Sdk()) SolVendar::Zendesk::ZendeskManager::SetSdk(std::make_shared<SupportDeskSdkStandIn>());
    SolVendar::Zendesk::ZendeskManager::OpenSupport();
}

} // namespace Client::Runtime
