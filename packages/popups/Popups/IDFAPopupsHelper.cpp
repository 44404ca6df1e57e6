/*
 * Walks the user through up to three tracking prompts, each awaited before the next is considered.
 * The two dialogs share ShowPopup, which logs the screen, awaits the answer and logs it; the
 * system request does its own logging in the same order. The remote switches are read as the walk
 * reaches them, and the explainer can also record GDPR consent.
 */
#include "packages/popups/Popups/IDFAPopupsHelper.h"

#include <chrono>
#include <memory>
#include <optional>

#include "engine/Tasks/Delay.h"
#include "packages/platform/Analytics/Analytics.h"
#include "packages/platform/Display/Display.h"
#include "packages/platform/SDK/SDK.h"
#include "packages/popups/Popups/LocalizationHelper.h"

namespace SolVendar::Popups {

namespace {

using Text = Analytics::Analytics::Text;

void SendGDPREvent(const char* name, const std::shared_ptr<Analytics::ObjectPayload>& payload) { SDK::Analytics().LogEvent(name, payload); }

} // namespace

// A step that is switched off is skipped and does not end the sequence: with only the native
// switch on, the walk goes straight to the system request. Only a declined dialog returns early.
Engine::Task<> IDFAPopupsHelper::ShowSequence(std::string source) {
    // Each await is a statement of its own: g++ mishandles co_await inside && and ?:.
    if (ShouldShowExplainerPopup()) {
        const bool ok = co_await ShowExplainerPopup(source);
        if (!ok) co_return;
    }
    if (ShouldShowPreEmptivePopup()) {
        const bool ok = co_await ShowPreEmptivePopup(source);
        if (!ok) co_return;
    }
    // Nothing follows the last step, so its answer is dropped here; ShowNativePopup has already
    // logged it.
    if (ShouldShowNativePopup()) (void)co_await ShowNativePopup(source);
}

Engine::Task<bool> IDFAPopupsHelper::ShowExplainerPopup(std::string source) {
    const auto payload = Analytics::MakePayload({{"type", std::string("att_explainer_popup")}});
    if (ExplainerAcceptsGDPR()) SendGDPREvent("GDPR_View", payload);
    const bool ok = co_await ShowPopup(source, TypeExplainer, LocalizationHelper::GetLocalizedString(ExplainerScreenTitleKey),
                                       LocalizationHelper::GetLocalizedString(ExplainerScreenBodyKey),
                                       LocalizationHelper::GetLocalizedString(ExplainerScreenYesKey), {});
    // A box that was not accepted stores nothing here, so an earlier consent status stays as it
    // was.
    if (ok && ExplainerAcceptsGDPR()) {
        SDK::DataRegulations().SetGDPRConsentStatus(true);
        SendGDPREvent("GDPR_Consent", payload);
    }
    co_return ok;
}

// Not a coroutine itself: it passes on the task of ShowPopup, whose parameters are taken by value
// and so do not depend on this call's frame.
Engine::Task<bool> IDFAPopupsHelper::ShowPreEmptivePopup(std::string source) {
    return ShowPopup(std::move(source), TypePreEmptive, LocalizationHelper::GetLocalizedString(NativeScreenTitleKey),
                     LocalizationHelper::GetLocalizedString(NativeScreenBodyKey), LocalizationHelper::GetLocalizedString(NativeScreenYesKey),
                     LocalizationHelper::GetLocalizedString(NativeScreenNoKey));
}

Engine::Task<bool> IDFAPopupsHelper::ShowNativePopup(std::string source) {
    // Shared between this coroutine and the callback. The callback holds only a weak reference, so
    // an answer that arrives after the coroutine is gone finds nothing to write to and is dropped.
    const auto delivered = std::make_shared<std::optional<IDFAPlugin::Status>>();
    IDFAPlugin::RequestAuthorization([weak = std::weak_ptr(delivered)](IDFAPlugin::Status status) {
        if (const auto held = weak.lock()) *held = status;
    });
    LogScreenShow(source, TypeNative);
    while (!delivered->has_value()) co_await Engine::Delay(std::chrono::milliseconds(1));
    // The loop above ends only once a status is stored, so the double dereference, first the
    // pointer and then the optional, is valid. There is no time limit on the wait.
    const bool ok = **delivered == IDFAPlugin::Status::Authorized;
    LogScreenInteraction(TypeNative, ok);
    if (ok) (void)IDFAHelper::ForceRefresh();
    co_return ok;
}

Engine::Task<bool> IDFAPopupsHelper::ShowPopup(std::string source, std::string type, std::string title, std::string message,
                                               std::string yesText, std::string noText) {
    LogScreenShow(source, type);
    // The empty text picks the dialog: the explainer passes {} and gets one button, while the
    // pre-emptive prompt passes the text for NativeScreenNoKey and gets two. The texts are
    // parameters held in the coroutine frame, so they last through the await.
    const Engine::Task<bool> dialog =
        noText.empty() ? NativePopups::ShowPopup(title, message, yesText) : NativePopups::ShowPopup(title, message, yesText, noText);
    const bool answer = co_await dialog;
    LogScreenInteraction(type, answer);
    co_return answer;
}

void IDFAPopupsHelper::LogScreenShow(const std::string& source, const std::string& type) {
    SDK::Analytics().LogScreenShown("IDFA", Text("type"), Text(type), Analytics::MakePayload({{"source", source}}));
}

void IDFAPopupsHelper::LogScreenInteraction(const std::string& type, bool accept) {
    SDK::Analytics().LogEvent("Screen_Interaction", Text("screen_element"), Text(accept ? "accept" : "decline"), std::nullopt, Text("IDFA"),
                              Analytics::MakePayload({{"type", type}}));
}

bool IDFAPopupsHelper::ShouldShowExplainerPopup() { return SDK::RemoteConfig().GetBool("ios_idfa_explainer_popup_enabled"); }
bool IDFAPopupsHelper::ExplainerAcceptsGDPR() { return SDK::RemoteConfig().GetBool("ios_idfa_explainer_popup_accepts_gdpr"); }
bool IDFAPopupsHelper::ShouldShowPreEmptivePopup() { return SDK::RemoteConfig().GetBool("ios_idfa_fake_native_popup_enabled"); }
bool IDFAPopupsHelper::ShouldShowNativePopup() { return SDK::RemoteConfig().GetBool("ios_idfa_native_popup_enabled"); }

} // namespace SolVendar::Popups
