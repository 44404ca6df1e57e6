#pragma once

#include "packages/supportdesk/Zendesk/IZendeskDataProvider.h"

namespace SolVendar::Zendesk {

// The device and game facts, in this order: "User" (the external id), "IDFV", "Device", "OS",
// "TimeZone", "IDFA", "Screen" ("<width>x<height> <dpi> dpi"), "Region" (the language code),
// "Version" ("<version> (<build number>)"). No credentials.
class BaseZendeskDataProvider : public IZendeskDataProvider {
public:
    ZendeskFields GetFields() override;
    UserCredentials GetUserCredentials() override { return {}; }
};

} // namespace SolVendar::Zendesk
