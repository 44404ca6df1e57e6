/*
 * Backs the static helpers for screen density, advertising id, consent, dialogs and e-mail.
 * Screen, id and dialog state lives in function-local statics, created at first use and shared by
 * the whole process. An id request runs from IDFAHelper through IDFAPlugin to the native plugins,
 * and the answer comes back through one stored callback into the cached id. Popups turn a dialog's
 * closing callback into a task, and e-mail is handed to the application as a link.
 */
#include "packages/platform/Display/Display.h"

#include <chrono>

#include "engine/App/Runtime.h"
#include "engine/Device/Device.h"
#include "engine/Render/Screen.h"
#include "engine/Tasks/Delay.h"
#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/platform/Plugins/NativePlugins.h"
#include "packages/platform/Plugins/NonEmptyText.h"

namespace SolVendar {

namespace {

struct ScreenState {
    bool initialized = false;
    std::optional<std::map<std::string, float>> overrides;
    Engine::Connection updated;
};
ScreenState& Screen() {
    static ScreenState state;
    return state;
}

struct IdfaState {
    std::optional<std::string> idfa;
    IDFAPlugin::Callback requestCallback;
    Engine::Event<> forceRefreshed;
    std::function<IDFAPlugin::Status()> authorizationStatus;
    IDFAPlugin::AuthorizationRequest authorizationRequest;
};
IdfaState& Idfa() {
    static IdfaState state;
    return state;
}

std::shared_ptr<INativeDialogs>& DialogSlot() {
    static std::shared_ptr<INativeDialogs> dialogs = std::make_shared<ScriptedNativeDialogs>();
    return dialogs;
}

} // namespace

// ---- screen ----

void SVDScreen::UpdateOverrides(RemoteConfig::RemoteConfig& config) {
    Screen().overrides = config.GetObject<std::optional<std::map<std::string, float>>>("ios_screen_dpi_overrides");
}

// An override for the device model wins over the built-in table, and the engine's own value is the
// last resort. Only the first call uses `config`; it subscribes to updates, and later calls read
// the overrides kept in the state. The handler holds `config` by reference, so it must be alive
// whenever it raises Updated.
float SVDScreen::dpi(RemoteConfig::RemoteConfig& config) {
    ScreenState& state = Screen();
    if (!state.initialized) {
        state.updated = config.Updated.Connect([&config] { UpdateOverrides(config); });
        UpdateOverrides(config);
        // Set last, so that if subscribing or reading throws, the next call repeats both steps.
        state.initialized = true;
    }
    const std::string model = Engine::Device::Model();
    if (state.overrides)
        if (const auto it = state.overrides->find(model); it != state.overrides->end()) return it->second;
    if (const std::optional<float> table = TableDpi(model)) return *table;
    return Engine::Screen::Dpi();
}

void SVDScreen::ResetForTests() {
    // Disconnected before the state is replaced; the next dpi call then subscribes again.
    Screen().updated.Disconnect();
    Screen() = {};
}

float DeviceDisplay::width() { return static_cast<float>(Engine::Screen::Width()); }
float DeviceDisplay::height() { return static_cast<float>(Engine::Screen::Height()); }

// ---- advertising id ----

bool IDFAPlugin::RequestIDFA(Callback callback) {
    // Stored before a reply is sought, because a cached reply is answered inside this very call
    // and InvokeIDFACallback reads the slot. There is one slot, so a new request replaces the
    // earlier callback.
    Idfa().requestCallback = std::move(callback);
    INativePlugins& plugins = INativePlugins::Get();
    if (std::optional<std::string> cached = plugins.GetCachedIDFA()) {
        InvokeIDFACallback(*cached);
        return true;
    }
    plugins.GetIDFA([](std::string reply) { InvokeIDFACallback(reply); }, [](std::string) { OnError(); });
    return true;
}

// Splits a reply of the form "<id>;<limited flag>". "ABC;False" passes on "ABC" and true, while
// "ABC;true" and plain "ABC" pass on ZeroIDFA and false. Only the exact word "false", in any
// letter case, allows tracking.
void IDFAPlugin::InvokeIDFACallback(const std::string& reply) {
    // A copy, so the callback may start another request and replace the slot while it is still
    // running.
    const IDFAPlugin::Callback callback = Idfa().requestCallback;
    if (!callback) return;
    const std::size_t semicolon = reply.find(';');
    // A reply without the flag cannot say tracking is allowed: limited.
    bool limited = true;
    if (semicolon != std::string::npos) {
        std::string flag = reply.substr(semicolon + 1);
        // std::tolower is undefined for negative values other than EOF, hence the cast to unsigned
        // char.
        for (char& c : flag) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        limited = flag != "false";
    }
    if (limited)
        callback(ZeroIDFA, false);
    else
        callback(reply.substr(0, semicolon), true);
}

// A failed request is reported exactly like limited tracking, so the callback needs no error case.
void IDFAPlugin::OnError() {
    if (const IDFAPlugin::Callback callback = Idfa().requestCallback) callback(ZeroIDFA, false);
}

void IDFAPlugin::RequestAuthorization(const std::function<void(Status)>& callback) {
    if (const AuthorizationRequest request = Idfa().authorizationRequest) return request(callback);
    if (callback) callback(Status::Authorized);
}

IDFAPlugin::Status IDFAPlugin::AuthorizationStatus() {
    return Idfa().authorizationStatus ? Idfa().authorizationStatus() : Status::Authorized;
}

// The two functions are independent; an empty one brings back the default answer, Authorized, for
// its own half.
void IDFAPlugin::SetAuthorization(std::function<Status()> status, AuthorizationRequest request) {
    Idfa().authorizationStatus = std::move(status);
    Idfa().authorizationRequest = std::move(request);
}

const char* IDFAPlugin::ToString(Status status) noexcept {
    switch (status) {
    case Status::NotDetermined: return "NotDetermined";
    case Status::Restricted: return "Restricted";
    case Status::Denied: return "Denied";
    case Status::Authorized: return "Authorized";
    }
    return "Unknown";
}

void IDFAPlugin::ResetForTests() {
    // The cached id is not touched here; IDFAHelper::ResetForTests clears that.
    Idfa().requestCallback = nullptr;
    SetAuthorization(nullptr, nullptr);
}

// Reads the cache only and never starts a request.
std::string IDFAHelper::Get() { return NonEmpty(Idfa().idfa) ? *Idfa().idfa : std::string(ZeroIDFA); }

// Waits by polling, at most 10 delays of 1000 ms, so about ten seconds. A reply the plugins had
// cached fills the id before the loop, which then ends without a delay. If time runs out the
// result is ZeroIDFA, but a late reply can still fill the cache for later calls, as the callback
// captures nothing from this task.
Engine::Task<std::string> IDFAHelper::GetAsync() {
    if (NonEmpty(Idfa().idfa)) co_return *Idfa().idfa;
    const bool asked = IDFAPlugin::RequestIDFA(
        [](const std::string& id, bool trackingEnabled) { Idfa().idfa = trackingEnabled ? id : std::string(ZeroIDFA); });
    if (asked) {
        for (int poll = 0; poll < 10; ++poll) {
            if (NonEmpty(Idfa().idfa)) break;
            co_await Engine::Delay(std::chrono::milliseconds(1000));
        }
    }
    co_return Get();
}

Engine::Task<std::string> IDFAHelper::ForceRefresh() {
    // Without this GetAsync would return the old id at once.
    Idfa().idfa.reset();
    std::string id = co_await GetAsync();
    // Raised after the wait, so handlers calling Get see the outcome, which is ZeroIDFA if no
    // reply came in time.
    Idfa().forceRefreshed.SafeInvoke();
    co_return id;
}

Engine::Event<>& IDFAHelper::ForceRefreshed() { return Idfa().forceRefreshed; }

void IDFAHelper::ResetForTests() { Idfa().idfa.reset(); }

// ---- consent ----

Engine::ISettingsStore& DataRegulationsManager::Store() const {
    return m_settings ? *m_settings : Engine::Runtime::Current().Settings();
}

void DataRegulationsManager::SetGDPRConsentStatus(bool value) {
    // Written before the event, so a handler reading the store finds the new value. The event is
    // raised even when the value did not change.
    Store().SetInt(GDPRConsentStatusPrefsKey, value ? 1 : 0);
    GDPRConsentStatusChanged.Invoke(value);
}

// ---- dialogs ----

void ScriptedNativeDialogs::ShowMessage(const std::string& title, const std::string& message, const std::string& yes,
                                        std::function<void()> onClosed) {
    // Goes through ShowDialog with an empty "no" text, so messages are recorded and queued like
    // dialogs; the result is dropped.
    ShowDialog(title, message, yes, {}, [onClosed = std::move(onClosed)](Result) {
        if (onClosed) onClosed();
    });
}

void ScriptedNativeDialogs::ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                                       const std::string& no, std::function<void(Result)> onClosed) {
    Shown.push_back({title, message, yes, no});
    if (Manual)
        m_open.push_back(std::move(onClosed));
    else if (onClosed)
        onClosed(Answer);
}

// Answers the oldest open dialog: with A and then B shown, the first Close goes to A. With none
// open it does nothing.
void ScriptedNativeDialogs::Close(Result result) {
    if (m_open.empty()) return;
    auto onClosed = std::move(m_open.front());
    // Removed before the callback runs, so the callback may show or close further dialogs without
    // disturbing the queue.
    m_open.erase(m_open.begin());
    if (onClosed) onClosed(result);
}

INativeDialogs& NativePopups::Dialogs() {
    // After SetDialogs with a null pointer, the next use falls back to a new scripted set.
    if (!DialogSlot()) DialogSlot() = std::make_shared<ScriptedNativeDialogs>();
    return *DialogSlot();
}
void NativePopups::SetDialogs(std::shared_ptr<INativeDialogs> dialogs) { DialogSlot() = std::move(dialogs); }

Engine::Task<bool> NativePopups::ShowPopup(const std::string& title, const std::string& message,
                                           const std::string& yesButtonText, std::function<void(bool)> callback) {
    Engine::TaskCompletionSource<bool> closed;
    Dialogs().ShowMessage(title, message, yesButtonText, [closed, callback = std::move(callback)] {
        // The callback runs before the task completes, so its effects are in place for whoever
        // awaits the task.
        if (callback) callback(true);
        closed.TrySetResult(true);
    });
    return closed.Task();
}

Engine::Task<bool> NativePopups::ShowPopup(const std::string& title, const std::string& message,
                                           const std::string& yesButtonText, const std::string& noButtonText,
                                           std::function<void(bool)> callback) {
    Engine::TaskCompletionSource<bool> closed;
    Dialogs().ShowDialog(title, message, yesButtonText, noButtonText,
                         [closed, callback = std::move(callback)](INativeDialogs::Result result) {
                             // Every result other than Yes counts as no.
                             const bool yes = result == INativeDialogs::Result::Yes;
                             if (callback) callback(yes);
                             closed.TrySetResult(yes);
                         });
    return closed.Task();
}

// ---- e-mail ----

std::string EmailHelper::EscapeURL(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char ch : text) {
        // As a signed char a byte from 0x80 up could be negative, and the shift below would index
        // outside `hex`.
        const auto c = static_cast<unsigned char>(ch);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
            c == '.' || c == '*') {
            out.push_back(ch);
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string EmailHelper::MailtoLink(std::string_view address, std::string_view subject, std::string_view body) {
    std::string link = "mailto:";
    link.append(address);
    if (!subject.empty()) link.append("?subject=").append(EscapeURL(subject));
    // The separator depends on whether a subject came first: "Hi" and "A B" give
    // "?subject=Hi&body=A%20B", an empty subject gives "?body=A%20B".
    if (!body.empty()) link.append(subject.empty() ? "?" : "&").append("body=").append(EscapeURL(body));
    return link;
}

// The result is what OpenURL reports for the link; it does not tell whether a mail was sent.
bool EmailHelper::SendEmail(std::string_view address, std::string_view subject, std::string_view body) {
    return Engine::Runtime::Current().App().OpenURL(MailtoLink(address, subject, body));
}

} // namespace SolVendar
