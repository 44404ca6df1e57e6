/*
 * Runs the consent flow over an exchangeable bridge and keeps the TC string that the form returns.
 * ConsentRequired must come first, because it creates the callback object whose two tasks
 * ShowPopup waits on: first the information update, then the form's answer. The purpose count is
 * decoded from the stored string on each request. Bridge and callback are static, shared by all
 * callers.
 */
#include "packages/consent/GoogleCMP/GoogleCMP.h"

#include <exception>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Tasks/InTime.h"
#include "packages/consent/GoogleCMP/ConsentFormBridgeStandIn.h"
#include "packages/consent/TCString/TCStringDecoder.h"

namespace SolVendar::GoogleCMP {

namespace {

std::shared_ptr<IConsentFormBridge>& HeldBridge() {
    static std::shared_ptr<IConsentFormBridge> bridge = std::make_shared<ConsentFormBridgeStandIn>();
    return bridge;
}

Engine::Ref<GoogleCMPCallback>& HeldCallback() {
    static Engine::Ref<GoogleCMPCallback> callback;
    return callback;
}

IConsentFormBridge& RequireBridge() {
    const std::shared_ptr<IConsentFormBridge>& bridge = HeldBridge();
    if (!bridge) throw Engine::InvalidOperationError(std::string("[SVDSDK][GoogleCMP] The consent-form bridge ") + IConsentFormBridge::ClassName + " is missing");
    return *bridge;
}

} // namespace

bool GoogleCMP::ConsentRequired() {
    IConsentFormBridge& bridge = RequireBridge();
    Engine::Ref<GoogleCMPCallback>& callback = HeldCallback();
    if (callback == nullptr) {
        Engine::GameObject& object = Engine::GameObject::Create(IConsentFormBridge::CallbackObjectName);
        Engine::GameObject::DontDestroyOnLoad(object);
        callback = Engine::Ref<GoogleCMPCallback>(&object.AddComponent<GoogleCMPCallback>());
        if (bridge.CallStaticBool(IConsentFormBridge::ClassName, IConsentFormBridge::GetRequestConsentInfoUpdateFinishedMethod))
            callback->OnRequestConsentInfoUpdate.TrySetResult(true);
    }
    return bridge.CallStaticBool(IConsentFormBridge::ClassName, IConsentFormBridge::GetConsentRequiredMethod);
}

Engine::Task<> GoogleCMP::ShowPopup() {
    const Engine::Ref<GoogleCMPCallback> callback = HeldCallback();
    if (callback == nullptr)
        throw Engine::InvalidOperationError("[SVDSDK][GoogleCMP] ShowPopup needs ConsentRequired first: no callback object exists");
    // Copies of the tasks: the object may go while this waits.
    const Engine::Task<bool> update = callback->OnRequestConsentInfoUpdate.Task();
    const Engine::Task<std::string> form = callback->OnFormPresenation.Task();
    // False means the time ran out. The update's own bool is dropped below, so an update
    // completing with false still leads to the form.
    const bool updated = co_await Engine::InTime(update, ConsentInfoUpdateTimeout, Engine::CancellationToken::None());
    if (!updated) {
        const std::string message = "[SVDSDK][GoogleCMP] The consent information was not updated within " +
                                    std::to_string(ConsentInfoUpdateTimeout.count()) + " ms; the consent form is not shown";
        Engine::Log::Error("{}", message);
        throw Engine::TimeoutError(message);
    }
    (void)co_await update;
    // The bridge is looked up after the wait, so one set meanwhile is used. TCString keeps its
    // former value until the form's task delivers.
    RequireBridge().CallStatic(IConsentFormBridge::ClassName, IConsentFormBridge::ShowCMPPopupMethod);
    TCString = co_await form;
}

// A string granting purposes 1 and 3 gives 2. A missing or undecodable string is logged and gives
// 0, the same number as a refusal of everything.
int GoogleCMP::TCStringPurposesConsentsCount() {
    try {
        if (!TCString) throw Engine::NullReferenceError("No TC string has been returned yet.");
        return static_cast<int>(TCStringDecoder::Decode(*TCString).PurposesConsent.count());
    } catch (const std::exception& error) {
        Engine::Log::Warning("[SVDSDK][GoogleCMP] Exception during TCString parsing");
        Engine::Log::Exception(error);
        return 0;
    }
}

bool GoogleCMP::ValidateIntegration() {
    return RequireBridge().CallStaticBool(IConsentFormBridge::ClassName, IConsentFormBridge::ValidateIntegrationMethod);
}

// An existing callback stays, and ConsentRequired then won't ask the new bridge whether its update
// has finished; set the bridge before the first ConsentRequired.
void GoogleCMP::SetBridge(std::shared_ptr<IConsentFormBridge> bridge) { HeldBridge() = std::move(bridge); }
std::shared_ptr<IConsentFormBridge> GoogleCMP::Bridge() { return HeldBridge(); }
Engine::Ref<GoogleCMPCallback> GoogleCMP::Callback() { return HeldCallback(); }

void GoogleCMP::ResetForTests() {
    HeldCallback() = {};
    HeldBridge() = std::make_shared<ConsentFormBridgeStandIn>();
    TCString.reset();
    ConsentInfoUpdateTimeout = DefaultConsentInfoUpdateTimeout;
}

} // namespace SolVendar::GoogleCMP
