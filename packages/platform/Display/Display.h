#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Event.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Tasks/Task.h"
#include "packages/platform/RemoteConfig/RemoteConfig.h"

namespace SolVendar {

// The density the platform uses: the remote "ios_screen_dpi_overrides" for the engine's device
// model, then the built-in model table, then Engine::Screen::Dpi. The first read subscribes to
// the configuration's Updated, which re-reads the overrides from then on.
class SVDScreen final {
public:
    static float dpi(RemoteConfig::RemoteConfig& config);
    static void UpdateOverrides(RemoteConfig::RemoteConfig& config);
    // The built-in density of a model identifier (exact match).
    static std::optional<float> TableDpi(std::string_view model);
    static void ResetForTests();

    SVDScreen() = delete;
};

struct DeviceDisplay final {
    static int statusBarHeightInPixels() noexcept { return 0; }
    static float width();
    static float height();
    static float scaleFactor(RemoteConfig::RemoteConfig& config) { return SVDScreen::dpi(config) / 160.0f; }
    static float nativeScaleFactor(RemoteConfig::RemoteConfig& config) { return scaleFactor(config); }
};

// The advertising-id bridge over INativePlugins. A reply is "<id>;<limited>"; limited, an
// error, or a reply without ";" gives the zero id.
class IDFAPlugin final {
public:
    enum class Status { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };
    static constexpr const char* ZeroIDFA = "00000000-0000-0000-0000-000000000000";
    using Callback = std::function<void(const std::string& id, bool trackingEnabled)>;

    // Keeps the callback (replacing an earlier one) and asks the plug-in; true.
    static bool RequestIDFA(Callback callback);
    using AuthorizationRequest = std::function<void(std::function<void(Status)> callback)>;

    // Authorized at once, as on Android, unless SetAuthorization replaced them.
    static void RequestAuthorization(const std::function<void(Status)>& callback);
    static Status AuthorizationStatus();
    // Replaces the tracking status and the request (tests); empty functions restore the defaults.
    static void SetAuthorization(std::function<Status()> status, AuthorizationRequest request);
    // The member name ("NotDetermined").
    static const char* ToString(Status status) noexcept;
    static void InvokeIDFACallback(const std::string& reply);
    static void OnError();
    static void ResetForTests();

    IDFAPlugin() = delete;
};

class IDFAHelper final {
public:
    static constexpr const char* ZeroIDFA = IDFAPlugin::ZeroIDFA;

    // The cached id, or the zero id. Never waits.
    static std::string Get();
    // The cached id, else asks the plug-in and checks up to 10 times one second apart.
    static Engine::Task<std::string> GetAsync();
    // Clears the cache, waits for GetAsync, raises ForceRefreshed.
    static Engine::Task<std::string> ForceRefresh();
    static Engine::Event<>& ForceRefreshed();
    static void ResetForTests();

    IDFAHelper() = delete;
};

// The stored GDPR consent (1 or 0 under GDPRConsentStatusPrefsKey in the settings store: the
// given one, or else the current runtime's at each call, so the manager outlives runtimes).
class DataRegulationsManager final {
public:
    static constexpr const char* GDPRConsentStatusPrefsKey = "SVD_AdManager_GDPRConsentStatus";

    DataRegulationsManager() = default;
    explicit DataRegulationsManager(Engine::ISettingsStore& settings) : m_settings(&settings) {}

    bool HasGDPRConsentStatus() const { return Store().HasKey(GDPRConsentStatusPrefsKey); }
    bool GDPRConsentStatus() const { return Store().GetInt(GDPRConsentStatusPrefsKey, 0) == 1; }
    // Raises GDPRConsentStatusChanged on every set, also when the value is unchanged.
    void SetGDPRConsentStatus(bool value);

    Engine::Event<bool> GDPRConsentStatusChanged;

private:
    Engine::ISettingsStore& Store() const;
    Engine::ISettingsStore* m_settings = nullptr;
};

// Native message boxes: one button, or two buttons answering whether yes was pressed.
class INativeDialogs {
public:
    enum class Result { Yes, No, Closed };
    virtual ~INativeDialogs() = default;
    virtual void ShowMessage(const std::string& title, const std::string& message, const std::string& yes,
                             std::function<void()> onClosed) = 0;
    virtual void ShowDialog(const std::string& title, const std::string& message, const std::string& yes,
                            const std::string& no, std::function<void(Result)> onClosed) = 0;
};

// The headless stand-in: records each dialog and answers with Answer (at once, or later by
// Close when Manual is set).
class ScriptedNativeDialogs final : public INativeDialogs {
public:
    struct ShownDialog {
        std::string title, message, yes, no;
    };
    std::vector<ShownDialog> Shown;
    Result Answer = Result::Closed;
    bool Manual = false;

    void ShowMessage(const std::string& title, const std::string& message, const std::string& yes,
                     std::function<void()> onClosed) override;
    void ShowDialog(const std::string& title, const std::string& message, const std::string& yes, const std::string& no,
                    std::function<void(Result)> onClosed) override;
    // Closes the oldest open dialog with the result.
    void Close(Result result);

private:
    std::vector<std::function<void(Result)>> m_open;
};

class NativePopups final {
public:
    static Engine::Task<bool> ShowPopup(const std::string& title, const std::string& message, const std::string& yesButtonText,
                                        std::function<void(bool)> callback = {});
    static Engine::Task<bool> ShowPopup(const std::string& title, const std::string& message, const std::string& yesButtonText,
                                        const std::string& noButtonText, std::function<void(bool)> callback = {});
    // The dialogs in use (a ScriptedNativeDialogs unless replaced).
    static INativeDialogs& Dialogs();
    static void SetDialogs(std::shared_ptr<INativeDialogs> dialogs);

    NativePopups() = delete;
};

struct EmailHelper final {
    // Form-data escaping with "%20" for spaces.
    static std::string EscapeURL(std::string_view text);
    // "mailto:<address>[?subject=…][&body=…]" ("?" before the body when there is no subject).
    static std::string MailtoLink(std::string_view address, std::string_view subject, std::string_view body);
    // Opens the link through the current runtime's Application::OpenURL; true when accepted.
    static bool SendEmail(std::string_view address, std::string_view subject, std::string_view body);
};

struct InfoPlist final {
    static bool HasKey(std::string_view) noexcept { return false; }
    static bool GetBool(std::string_view) noexcept { return false; }
    static int GetInt(std::string_view) noexcept { return 0; }
    static std::string GetString(std::string_view) { return {}; }
};

} // namespace SolVendar
