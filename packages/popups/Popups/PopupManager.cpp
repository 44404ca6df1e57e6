#include "packages/popups/Popups/PopupManager.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "engine/App/Runtime.h"
#include "engine/Storage/ISettingsStore.h"
#include "packages/platform/SDK/SDK.h"

namespace SolVendar::Popups {

namespace {

std::unique_ptr<PopupManager>& Held() {
    static std::unique_ptr<PopupManager> instance;
    return instance;
}

std::string AppStartsKey(std::string_view name) {
    std::string key = PopupManager::AppStartsKeyPrefix;
    key.append(name);
    return key;
}

} // namespace

PopupManager& PopupManager::Instance() {
    std::unique_ptr<PopupManager>& held = Held();
    if (!held) held = std::make_unique<PopupManager>();
    return *held;
}

void PopupManager::ResetForTests() {
    Held().reset();
    s_appStartCounted = false;
}

void PopupManager::RegisterPopup(std::shared_ptr<Popup> popup) {
    if (!popup) return;
    const std::string name = popup->Name();
    const auto same = std::find_if(m_popups.begin(), m_popups.end(), [&](const auto& held) { return held->Name() == name; });
    if (same != m_popups.end())
        *same = std::move(popup);
    else
        m_popups.push_back(std::move(popup));
}

void PopupManager::IncrementAppStartCount() {
    if (s_appStartCounted) return;
    s_appStartCounted = true;
    Engine::ISettingsStore& settings = Engine::Runtime::Current().Settings();
    for (const auto& popup : m_popups) {
        const std::string key = AppStartsKey(popup->Name());
        settings.SetInt(key, settings.GetInt(key, 0) + 1);
    }
    settings.Save();
}

int PopupManager::AppStartCount(std::string_view name) const {
    return Engine::Runtime::Current().Settings().GetInt(AppStartsKey(name), 0);
}

std::vector<std::shared_ptr<Popup>> PopupManager::DuePopupsInOrder() const {
    std::vector<std::string> order;
    if (std::optional<std::vector<std::string>> remote = SDK::RemoteConfig().GetObjectsArray<std::string>(OrderKey))
        order = std::move(*remote);
    std::vector<std::shared_ptr<Popup>> ordered;
    for (const std::string& name : order)
        for (const auto& popup : m_popups)
            if (popup->Name() == name && std::find(ordered.begin(), ordered.end(), popup) == ordered.end()) ordered.push_back(popup);
    for (const auto& popup : m_popups)
        if (std::find(ordered.begin(), ordered.end(), popup) == ordered.end()) ordered.push_back(popup);
    std::vector<std::shared_ptr<Popup>> due;
    for (const auto& popup : ordered)
        if (popup->IsDue(AppStartCount(popup->Name()), m_gameStarts)) due.push_back(popup);
    return due;
}

Engine::Task<> PopupManager::ShowPopups(std::string source) {
    const std::vector<std::shared_ptr<Popup>> due = DuePopupsInOrder();
    for (const auto& popup : due) co_await popup->Show(source);
}

Engine::Task<> RecordingPopup::Show(std::string source) {
    ShownWith.push_back(std::move(source));
    co_return;
}

} // namespace SolVendar::Popups
