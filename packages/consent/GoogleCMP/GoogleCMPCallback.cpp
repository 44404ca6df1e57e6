/*
 * Turns messages from the native side into completed tasks: OnNativeMessage picks a handler by
 * message name, and the handler logs the text and completes its own source. The two sources are
 * independent, so neither message has to wait for the other.
 */
#include "packages/consent/GoogleCMP/GoogleCMPCallback.h"

#include "engine/Core/Log.h"
#include "packages/consent/GoogleCMP/IConsentFormBridge.h"

namespace SolVendar::GoogleCMP {

void GoogleCMPCallback::OnRequestConsentInfoUpdateFinished(const std::string& value) {
    Engine::Log::Info("[SVDSDK][GoogleCMP] OnRequestConsentInfoUpdateFinished: {}", value);
    // The text is only logged; the arrival of the message completes the wait, even with an empty
    // text.
    OnRequestConsentInfoUpdate.TrySetResult(true);
}

void GoogleCMPCallback::OnFormPresentationFinished(const std::string& value) {
    Engine::Log::Info("[SVDSDK][GoogleCMP] OnFormPresentationFinished: \"{}\"", value);
    OnFormPresenation.TrySetResult(value);
}

bool GoogleCMPCallback::OnNativeMessage(const std::string& method, const std::string& text) {
    if (method == IConsentFormBridge::OnRequestConsentInfoUpdateFinishedMessage) {
        OnRequestConsentInfoUpdateFinished(text);
        return true;
    }
    if (method == IConsentFormBridge::OnFormPresentationFinishedMessage) {
        OnFormPresentationFinished(text);
        return true;
    }
    // An unknown name touches neither source and is reported as not handled.
    return false;
}

void GoogleCMPCallback::OnDestroy() {
    OnRequestConsentInfoUpdate.TrySetCanceled();
    OnFormPresenation.TrySetCanceled();
}

} // namespace SolVendar::GoogleCMP
