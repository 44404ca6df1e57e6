#pragma once

#include <string>

#include "engine/Scenes/Behaviour.h"
#include "engine/Tasks/TaskCompletionSource.h"

namespace SolVendar::GoogleCMP {

// The receiver of the consent-form bridge's messages, on the scene object "GoogleCMPCallback".
// Each source completes once: later messages are logged and change nothing. Destroying the
// component cancels what is still pending, so no wait outlives it.
class GoogleCMPCallback final : public Engine::Behaviour {
public:
    Engine::TaskCompletionSource<bool> OnRequestConsentInfoUpdate;
    Engine::TaskCompletionSource<std::string> OnFormPresenation;

    // Logs "[SVDSDK][GoogleCMP] OnRequestConsentInfoUpdateFinished: <value>"; completes with true.
    void OnRequestConsentInfoUpdateFinished(const std::string& value);
    // Logs "[SVDSDK][GoogleCMP] OnFormPresentationFinished: "<value>""; completes with the value.
    void OnFormPresentationFinished(const std::string& value);

    bool OnNativeMessage(const std::string& method, const std::string& text) override;
    void OnDestroy() override;
};

} // namespace SolVendar::GoogleCMP
