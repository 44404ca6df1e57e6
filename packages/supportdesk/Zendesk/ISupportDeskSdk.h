#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Core/Event.h"
#include "engine/Json/Json.h"

namespace SolVendar::Zendesk {

enum class ZendeskInitializationStatus { NotInitialized = 0, InProgress = 1, Initialized = 2, Failed = 3 };
const char* ToString(ZendeskInitializationStatus status) noexcept;

// One live root object of the support-desk SDK with its screens.
class ISupportDeskInstance {
public:
    virtual ~ISupportDeskInstance() = default;

    // Calls `handler` once with the initialisation status, when the SDK announces it (at once
    // when it has).
    virtual void OnInitializationStatus(std::function<void(ZendeskInitializationStatus)> handler) = 0;
    virtual bool IsUserAuthenticatedBefore() const = 0;
    virtual void DeleteUserInfo() = 0;

    // The screen set.
    Engine::Event<> Closed;
    // The support screen.
    Engine::Event<> SupportOpened;
    virtual void SetUserCredentials(const std::string& email, const std::string& name) = 0;
    virtual void SetCustomFields(std::map<std::int64_t, std::string> fields) = 0;
    virtual void OpenNewRequest(const std::string& tags) = 0;
    // The custom-fields table attached to the support screen; none when there is none.
    virtual std::optional<std::string> CustomFieldsTable() const = 0;
    // The help-centre screen.
    virtual void OpenHelpCenter() = 0;
    // The canvas helper.
    Engine::Event<> CanvasInitialized;
    virtual void FitIntoSafeArea() = 0;

    // Destroys the root object and its screens.
    virtual void Destroy() = 0;
};

// The SDK: its root object's description from the built-in resources, and live copies of it.
class ISupportDeskSdk {
public:
    virtual ~ISupportDeskSdk() = default;
    virtual std::optional<Engine::Json> LoadTemplate(std::string_view resourceName) = 0;
    virtual std::shared_ptr<ISupportDeskInstance> Instantiate(const Engine::Json& rootTemplate) = 0;
};

} // namespace SolVendar::Zendesk
