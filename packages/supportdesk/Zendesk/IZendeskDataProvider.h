#pragma once

#include <string>
#include <utility>
#include <vector>

#include "packages/supportdesk/Zendesk/UserCredentials.h"

namespace SolVendar::Zendesk {

// Field title -> value, in the provider's order.
using ZendeskFields = std::vector<std::pair<std::string, std::string>>;

class IZendeskDataProvider {
public:
    virtual ~IZendeskDataProvider() = default;
    virtual ZendeskFields GetFields() = 0;
    virtual UserCredentials GetUserCredentials() = 0;
};

} // namespace SolVendar::Zendesk
