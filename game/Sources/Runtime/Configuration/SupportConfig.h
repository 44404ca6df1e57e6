#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace Client::Runtime {

// What the support mail tells about the running game and the device.
struct SupportMailFacts {
    std::string Version;
    std::string BuildNumber;
    std::string Idfa;
    std::string Idfv;
    std::string User;
    std::string TimeZone;
    std::string Device;
    std::string Os;
    int ScreenWidth = 0;
    int ScreenHeight = 0;
    float Dpi = 0.0f;
};

// The support desk's address, the default mail subject and the two web addresses, read once
// from the built-in resource "SupportConfig" and bound for the whole run.
// - SendEmailToSupport opens the mail client (EmailHelper::SendEmail) with the subject given,
//   or the default one, and the diagnostic body of MailBody; true when the link was accepted.
// - The two Open calls hand their address to the application's URL opener.
class SupportConfig final {
public:
    static constexpr const char* ResourceName = "SupportConfig";

    struct Values {
        std::string SupportEmail;
        std::string DefaultEmailTitle;
        std::string PrivacyPolicyUrl;
        std::string TermsAndConditionsUrl;
    };
    using FactsSource = std::function<SupportMailFacts()>;

    explicit SupportConfig(Values values, FactsSource facts = CurrentFacts);

    // The resource's values; a missing or unreadable resource is logged and gives empty values.
    static Values LoadValues();
    // Parses the resource's text ("m_supportEmail", "m_defaultEmailTitle", "m_privacyPolicyUrl",
    // "m_termsAndConditionsUrl"); none, logged, for text that is no such object.
    static std::optional<Values> ParseValues(const std::string& text);
    // The running game's facts: the application version and build number, the advertising id,
    // the device id, the game server's external id, the local UTC offset, the device, the screen.
    static SupportMailFacts CurrentFacts();
    static std::string MailBody(const SupportMailFacts& facts);
    // "UTC+hh:mm" of an offset in minutes.
    static std::string TimeZoneText(int offsetMinutes);

    const std::string& SupportEmail() const;
    const std::string& DefaultEmailTitle() const;
    const std::string& PrivacyPolicyUrl() const;
    const std::string& TermsAndConditionsUrl() const;
    bool SendEmailToSupport(const std::optional<std::string>& customTitle = std::nullopt) const;
    // Whether the address reached a browser (false: refused or nothing could open it, logged).
    bool OpenPrivacyPolicyUrl() const;
    bool OpenTermsAndConditionsUrl() const;

private:
    Values m_values;
    FactsSource m_facts;
};

} // namespace Client::Runtime
