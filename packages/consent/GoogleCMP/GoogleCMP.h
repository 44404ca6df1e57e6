#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"
#include "packages/consent/GoogleCMP/GoogleCMPCallback.h"
#include "packages/consent/GoogleCMP/IConsentFormBridge.h"

namespace SolVendar::GoogleCMP {

// The consent-form wrapper (static) over IConsentFormBridge. Lines go straight to the engine
// log with the prefix "[SVDSDK][GoogleCMP]". Main thread only.
// - ConsentRequired: makes the callback object when there is none (or it was destroyed), with
//   fresh sources, completing the update at once when the bridge says it has finished; then
//   the bridge's answer.
// - ShowPopup: waits for the consent-information update (at most ConsentInfoUpdateTimeout:
//   then the time-out is logged and the task fails with Engine::TimeoutError, no form shown),
//   asks for the form and keeps its TC string; the form itself is waited for without limit.
//   Before any ConsentRequired it fails with Engine::InvalidOperationError.
// - Bridge calls that fail, or a null bridge, throw to the caller. The bridge is the
//   stand-in (consent not required) unless SetBridge replaced it.
class GoogleCMP final {
public:
    static constexpr std::chrono::milliseconds DefaultConsentInfoUpdateTimeout{10'000};
    static inline std::chrono::milliseconds ConsentInfoUpdateTimeout = DefaultConsentInfoUpdateTimeout;
    // The string of the last form; none until a form has returned. Not persisted.
    static inline std::optional<std::string> TCString;

    static bool ConsentRequired();
    static Engine::Task<> ShowPopup();
    // Purposes consented in the core segment of TCString; 0 with the warning
    // "[SVDSDK][GoogleCMP] Exception during TCString parsing" when there is none or it cannot
    // be read.
    static int TCStringPurposesConsentsCount();
    static bool TCStringHasConsent() { return TCStringPurposesConsentsCount() > 0; }
    static bool ValidateIntegration();

    static void SetBridge(std::shared_ptr<IConsentFormBridge> bridge);
    static std::shared_ptr<IConsentFormBridge> Bridge();
    // The callback object's component; empty before the first ConsentRequired.
    static Engine::Ref<GoogleCMPCallback> Callback();
    // Forgets the callback, the string and the time-out setting; a fresh stand-in bridge.
    static void ResetForTests();

    GoogleCMP() = delete;
};

} // namespace SolVendar::GoogleCMP
