/*
 * Keeps a stored count of application starts per popup and shows the due popups one after another.
 * Init loads the table, popups are registered, IncrementAppStartCount updates and saves the
 * counts, and ShowPopups then compares them with the remote triggers. Popups must be registered
 * before the start is counted, because the count is taken once and a later one misses it. The game
 * start count lives in memory only.
 */
#include "packages/popups/Popups/PopupManager.h"

#include <algorithm>
#include <exception>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "engine/Storage/ISettingsStore.h"
#include "packages/platform/Logging/Logger.h"
#include "packages/popups/Popups/GoogleCMPPopup.h"
#include "packages/popups/Popups/IDFAPopup.h"
#include "packages/popups/Popups/PushNotificationsOptInRetryPopup.h"
#include "packages/popups/Popups/PushNotificationsPopup.h"

namespace SolVendar::Popups {

namespace {

std::unique_ptr<PopupManager>& Held() {
    static std::unique_ptr<PopupManager> instance;
    return instance;
}

Engine::ISettingsStore& Settings() { return Engine::Runtime::Current().Settings(); }

} // namespace

PopupManager& PopupManager::Instance() {
    std::unique_ptr<PopupManager>& held = Held();
    if (!held) {
        // The slot is filled before Init runs, so a call to Instance from within Init gets this
        // object and does not build a second one.
        held = std::make_unique<PopupManager>();
        held->Init();
    }
    return *held;
}

// The old manager is destroyed, which ends references handed out by Instance. Init is not called
// on the new one, so its stored counts are not loaded here. A null manager makes the next Instance
// call build a default one.
void PopupManager::SetInstance(std::unique_ptr<PopupManager> manager) { Held() = std::move(manager); }

void PopupManager::ResetForTests() { Held().reset(); }

void PopupManager::Init() {
    appStartCountPerPopup.clear();
    Engine::ISettingsStore& settings = Settings();
    if (!settings.HasKey(AppStartPerPopupPrefsKey)) return;
    try {
        const Engine::Json table = Engine::Json::parse(settings.GetString(AppStartPerPopupPrefsKey));
        if (!table.is_object()) throw Engine::FormatError("the stored count table is not a JSON object");
        // Entries are gathered aside and moved in only when all have been read, so a bad entry
        // cannot leave half a table: {"IDFA": 2, "Google_CMP": "x"} gives an empty one.
        std::vector<Entry> read;
        for (const auto& [name, count] : table.items()) {
            if (!count.is_number_integer()) throw Engine::FormatError(fmt::format("the count of \"{}\" is not an integer", name));
            read.emplace_back(name, count.get<int>());
        }
        appStartCountPerPopup = std::move(read);
    } catch (const std::exception& error) {
        // The unreadable text stays in the settings until the next Save replaces it.
        Engine::Log::Error("[SVDSDK][Popups] The stored app start counts ({}) cannot be read and start empty: {}", AppStartPerPopupPrefsKey,
                           error.what());
    }
}

void PopupManager::RegisterPopup(std::shared_ptr<Popup> popup) {
    if (!popup) return;
    std::string name = popup->Name();
    const auto same = std::find_if(registeredPopups.begin(), registeredPopups.end(), [&](const auto& held) { return held.first == name; });
    if (same != registeredPopups.end())
        same->second = std::move(popup);
    else
        registeredPopups.emplace_back(std::move(name), std::move(popup));
}

void PopupManager::RegisterStandardPopups() {
    RegisterPopup(std::make_shared<IDFAPopup>());
    RegisterPopup(std::make_shared<PushNotificationsPopup>());
    RegisterPopup(std::make_shared<PushNotificationsOptInRetryPopup>());
    RegisterPopup(std::make_shared<GoogleCMPPopup>());
}

// The reference points into the vector, and a later call that appends an entry can invalidate it,
// so use it before asking for another name.
int& PopupManager::Count(const std::string& name) {
    const auto found = std::find_if(appStartCountPerPopup.begin(), appStartCountPerPopup.end(), [&](const Entry& e) { return e.first == name; });
    if (found != appStartCountPerPopup.end()) return found->second;
    return appStartCountPerPopup.emplace_back(name, 0).second;
}

int PopupManager::AppStartCount(const std::string& name) const {
    const auto found = std::find_if(appStartCountPerPopup.begin(), appStartCountPerPopup.end(), [&](const Entry& e) { return e.first == name; });
    return found != appStartCountPerPopup.end() ? found->second : 0;
}

std::shared_ptr<Popup> PopupManager::Find(const std::string& name) const {
    const auto found = std::find_if(registeredPopups.begin(), registeredPopups.end(), [&](const auto& held) { return held.first == name; });
    return found != registeredPopups.end() ? found->second : nullptr;
}

void PopupManager::IncrementAppStartCount() {
    if (appStartIncremented) return;
    // Set before the walk, so a repeated call returns at once, even one made from a popup's own
    // hook.
    appStartIncremented = true;
    for (const auto& [name, popup] : registeredPopups) {
        int& count = Count(name);
        // With a stored count of 2, a start that counts gives 3. A start that does not count gives
        // 0 for IDFA, which resets, and leaves 2 for Google_CMP, which does not.
        if (popup->IncrementAppStartCount()) {
            ++count;
            popup->LogAppStartIncremented(count);
        } else if (popup->ResetAppStartCount()) {
            count = 0;
        }
    }
    Save();
}

void PopupManager::Save() const {
    Engine::Json table = Engine::Json::object();
    // Stored entries whose popup is not registered in this run are written back too, so their
    // counts survive.
    for (const auto& [name, count] : appStartCountPerPopup) table[name] = count;
    Engine::ISettingsStore& settings = Settings();
    settings.SetString(AppStartPerPopupPrefsKey, table.dump());
    settings.Save();
}

// Changes existing entries only; on a table still empty, before any start was counted, it has no
// effect on later counts.
void PopupManager::DebugSetAppStart(int newValue) {
    for (auto& [name, count] : appStartCountPerPopup)
        if (name != "IDFA") count = newValue;
    Save();
}

void PopupManager::DebugSetIdfaAppStart(int newValue) {
    for (auto& [name, count] : appStartCountPerPopup)
        if (name == "IDFA") count = newValue;
    Save();
}

// The coroutine uses this object again after each await, so the manager must outlive the task.
Engine::Task<> PopupManager::ShowPopups(std::string source) {
    // The order is read once for the whole walk, while the triggers are read again in each popup's
    // check.
    const std::vector<std::string> order = PopupsTriggerConfigHelper::PopupOrder();
    if (Logger::IsEnabled(LogLevel::Info)) {
        std::vector<std::string> names;
        for (const auto& entry : registeredPopups) names.push_back(entry.first);
        Logger::Log("[SVDSDK][Popups] ShowPopups(\"{}\")", source);
        Logger::Log("[SVDSDK][Popups] Registered popups: {}", fmt::join(names, ", "));
        Logger::Log("[SVDSDK][Popups] Popup order: {}", fmt::join(order, ", "));
    }
    for (const std::string& name : order) {
        // The shared pointer is a copy, so the popup stays alive during its Show even if another
        // is registered under its name meanwhile.
        const std::shared_ptr<Popup> popup = Find(name);
        if (!popup) {
            Logger::Log("[SVDSDK][Popups] Popup \"{}\" not registered", name);
            continue;
        }
        const std::string popupName = popup->Name();
        // Built anew for each name, so a game start counted while an earlier popup was open is
        // seen by the next one.
        const PopupsTriggerConfigHelper::TriggerCondition condition{AppStartCount(popupName), gameStartCount};
        Logger::Log("[SVDSDK][Popups] ShouldShow \"{}\"", popupName);
        const bool show = popup->ShouldShow(condition);
        Logger::Log("[SVDSDK][Popups] > Result: {}", BoolText(show));
        if (show) co_await popup->Show(source);
    }
}

} // namespace SolVendar::Popups
