#pragma once

#include <optional>
#include <string>

namespace Client::Runtime {

// The support address, the default mail subject and the two web addresses of the game; one
// instance for the run, bound in the application context.
class SupportConfig final {
public:
    SupportConfig(std::string supportEmail, std::string defaultEmailTitle, std::string privacyPolicyUrl,
                  std::string termsAndConditionsUrl);

    const std::string& SupportEmail() const { return m_supportEmail; }
    const std::string& DefaultEmailTitle() const { return m_defaultEmailTitle; }
    const std::string& PrivacyPolicyUrl() const { return m_privacyPolicyUrl; }
    const std::string& TermsAndConditionsUrl() const { return m_termsAndConditionsUrl; }

    // Opens the player's mail client addressed to support, with `customTitle` or the default
    // subject; true when the platform accepted the link.
    bool SendEmailToSupport(const std::optional<std::string>& customTitle = std::nullopt) const;
    void OpenPrivacyPolicyUrl() const;
    void OpenTermsAndConditionsUrl() const;

private:
    std::string m_supportEmail;
    std::string m_defaultEmailTitle;
    std::string m_privacyPolicyUrl;
    std::string m_termsAndConditionsUrl;
};

} // namespace Client::Runtime
