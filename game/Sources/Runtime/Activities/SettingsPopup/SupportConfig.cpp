#include "game/Sources/Runtime/Activities/SettingsPopup/SupportConfig.h"

#include <utility>

#include "engine/App/Runtime.h"
#include "packages/platform/Display/Display.h"

namespace Client::Runtime {

SupportConfig::SupportConfig(std::string supportEmail, std::string defaultEmailTitle, std::string privacyPolicyUrl,
                             std::string termsAndConditionsUrl)
    : m_supportEmail(std::move(supportEmail)),
      m_defaultEmailTitle(std::move(defaultEmailTitle)),
      m_privacyPolicyUrl(std::move(privacyPolicyUrl)),
      m_termsAndConditionsUrl(std::move(termsAndConditionsUrl)) {}

bool SupportConfig::SendEmailToSupport(const std::optional<std::string>& customTitle) const {
    return SolVendar::EmailHelper::SendEmail(m_supportEmail, customTitle.value_or(m_defaultEmailTitle), "");
}

void SupportConfig::OpenPrivacyPolicyUrl() const { Engine::Runtime::Current().App().OpenURL(m_privacyPolicyUrl); }

void SupportConfig::OpenTermsAndConditionsUrl() const { Engine::Runtime::Current().App().OpenURL(m_termsAndConditionsUrl); }

} // namespace Client::Runtime
