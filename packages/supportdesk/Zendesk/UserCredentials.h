#pragma once

#include <optional>
#include <string>

namespace SolVendar::Zendesk {

// The player's identity as the support desk's request form takes it; null when unknown.
struct UserCredentials {
    std::optional<std::string> UserName;
    std::optional<std::string> UserEmail;
};

} // namespace SolVendar::Zendesk
