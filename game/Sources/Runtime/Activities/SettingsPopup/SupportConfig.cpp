/*
 * Holds the support address, mail title and two links, and uses them to open a support mail or a
 * page. LoadValues reads the built-in resource and ParseValues turns its JSON into values; any
 * failure there is logged and gives empty strings, so a config can always be constructed. When a
 * mail is sent, the facts source is asked for the current device and player facts, and MailBody
 * formats them.
 */
#include "game/Sources/Runtime/Configuration/SupportConfig.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/App/Application.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Device/Device.h"
#include "engine/Json/Json.h"
#include "engine/Render/Screen.h"
#include "engine/Storage/Resources.h"
#include "engine/Time/DateTime.h"
#include "engine/Time/SystemTimeZone.h"
#include "packages/platform/Display/Display.h"
#include "packages/platform/Plugins/Plugins.h"
#include "packages/platform/SDK/SDK.h"

namespace Client::Runtime {

namespace {

// A missing key and a value of another type both give an empty string. The type check matters
// because get would throw on a number or null.
std::string Text(const Engine::Json& object, const char* key) {
    const auto it = object.find(key);
    if (it == object.end() || !it->is_string()) return {};
    return it->get<std::string>();
}

} // namespace

SupportConfig::SupportConfig(Values values, FactsSource facts) : m_values(std::move(values)), m_facts(std::move(facts)) {}

// The last parse argument turns exceptions off, so malformed text comes back as a discarded value.
// Only text that is not a JSON object gives nullopt: "[]" does, while "{}" gives Values with four
// empty strings.
std::optional<SupportConfig::Values> SupportConfig::ParseValues(const std::string& text) {
    const Engine::Json parsed = Engine::Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Engine::Log::Error("The resource {} is no JSON object; support mail and links stay empty", ResourceName);
        return std::nullopt;
    }
    // The fields are filled by position, so this order must match the order in which Values
    // declares them.
    return Values{Text(parsed, "m_supportEmail"), Text(parsed, "m_defaultEmailTitle"), Text(parsed, "m_privacyPolicyUrl"),
                  Text(parsed, "m_termsAndConditionsUrl")};
}

SupportConfig::Values SupportConfig::LoadValues() {
    const std::optional<std::string> text = Engine::Resources::LoadText(ResourceName);
    if (!text) {
        Engine::Log::Error("The resource {} is missing; support mail and links stay empty", ResourceName);
        return {};
    }
    // A parse failure is already logged by ParseValues, so here it only becomes empty values.
    return ParseValues(*text).value_or(Values{});
}

// The sign is taken before the division because the hours alone can lose it: -30 / 60 is 0. So -30
// gives "UTC-00:30", 330 gives "UTC+05:30" and 0 gives "UTC+00:00".
std::string SupportConfig::TimeZoneText(int offsetMinutes) {
    const char sign = offsetMinutes < 0 ? '-' : '+';
    const int minutes = std::abs(offsetMinutes);
    return fmt::format("UTC{}{:02}:{:02}", sign, minutes / 60, minutes % 60);
}

SupportMailFacts SupportConfig::CurrentFacts() {
    SupportMailFacts facts;
    facts.Version = SolVendar::SDKCore::ApplicationVersion;
    facts.BuildNumber = SolVendar::BuildNumber::GetBuildNumber();
    facts.Idfa = SolVendar::IDFAHelper::Get();
    facts.Idfv = Engine::Device::Identifier(Engine::Runtime::Current().Settings());
    facts.User = SolVendar::SDK::GameServer().ExternalId();
    // The offset is the one valid at this moment, so it includes daylight saving time when that
    // applies. The cast drops any fraction of a minute.
    const Engine::TimeSpan offset = Engine::SystemTimeZone::UtcOffset(Engine::DateTime::UtcNow());
    facts.TimeZone = TimeZoneText(static_cast<int>(offset.TotalMinutes()));
    facts.Device = Engine::Device::Model();
    facts.Os = Engine::Device::OperatingSystem();
    facts.ScreenWidth = Engine::Screen::Width();
    facts.ScreenHeight = Engine::Screen::Height();
    facts.Dpi = SolVendar::SVDScreen::dpi(SolVendar::SDK::RemoteConfig());
    return facts;
}

// Starts with blank lines and a rule, so the player can write above the facts. Empty facts keep
// their labels, which gives every mail the same layout.
std::string SupportConfig::MailBody(const SupportMailFacts& facts) {
    std::string body = "\n\n\n____________________\nVersion: " + facts.Version;
    body += " (" + facts.BuildNumber + ")\nIDFA: " + facts.Idfa;
    body += "\nIDFV: " + facts.Idfv;
    body += "\nUser: " + facts.User + "\n";
    body += fmt::format("TimeZone: {}\n", facts.TimeZone);
    body += "Device: " + facts.Device + "\nOS: " + facts.Os + "\n";
    body += fmt::format("Screen: {}x{} {} dpi\n", facts.ScreenWidth, facts.ScreenHeight, facts.Dpi);
    return body;
}

const std::string& SupportConfig::SupportEmail() const { return m_values.SupportEmail; }
const std::string& SupportConfig::DefaultEmailTitle() const { return m_values.DefaultEmailTitle; }
const std::string& SupportConfig::PrivacyPolicyUrl() const { return m_values.PrivacyPolicyUrl; }
const std::string& SupportConfig::TermsAndConditionsUrl() const { return m_values.TermsAndConditionsUrl; }

bool SupportConfig::SendEmailToSupport(const std::optional<std::string>& customTitle) const {
    // Only an absent title falls back to the default; a given but empty title is used as the
    // subject.
    const std::string& subject = customTitle ? *customTitle : m_values.DefaultEmailTitle;
    // The facts are collected anew for each mail. Without a facts source the body is built from
    // default facts, so the mail can still be opened.
    return SolVendar::EmailHelper::SendEmail(m_values.SupportEmail, subject, MailBody(m_facts ? m_facts() : SupportMailFacts{}));
}

// The result of OpenURL is passed on, so the caller can react when the link did not open.
bool SupportConfig::OpenPrivacyPolicyUrl() const { return Engine::Application::Current().OpenURL(m_values.PrivacyPolicyUrl); }

bool SupportConfig::OpenTermsAndConditionsUrl() const {
    return Engine::Application::Current().OpenURL(m_values.TermsAndConditionsUrl);
}

} // namespace Client::Runtime
