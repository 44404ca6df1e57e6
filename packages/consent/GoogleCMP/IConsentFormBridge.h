#pragma once

#include <string>

namespace SolVendar::GoogleCMP {

// The consent-form bridge of the platform package: static methods of a class reached by its
// name, without arguments. Answers come later as engine messages (NativeMessages) to the scene
// object CallbackObjectName. A missing class or a failing call throws.
class IConsentFormBridge {
public:
    static constexpr const char* ClassName = "com.solvendar.googlecmp.GoogleCMPPlugin";
    static constexpr const char* GetConsentRequiredMethod = "getConsentRequired";
    static constexpr const char* ShowCMPPopupMethod = "showCMPPopup";
    static constexpr const char* GetRequestConsentInfoUpdateFinishedMethod = "getRequestConsentInfoUpdateFinished";
    static constexpr const char* ValidateIntegrationMethod = "validateIntegration";
    static constexpr const char* CallbackObjectName = "GoogleCMPCallback";
    static constexpr const char* OnRequestConsentInfoUpdateFinishedMessage = "OnRequestConsentInfoUpdateFinished";
    static constexpr const char* OnFormPresentationFinishedMessage = "OnFormPresentationFinished";

    virtual ~IConsentFormBridge() = default;
    virtual bool CallStaticBool(const std::string& className, const std::string& method) = 0;
    virtual void CallStatic(const std::string& className, const std::string& method) = 0;
};

} // namespace SolVendar::GoogleCMP
