#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Scenes/Ref.h"
#include "packages/supportdesk/Zendesk/ISupportDeskSdk.h"

namespace Engine {
class GameObject;
} // namespace Engine

namespace Client::Runtime {

// The support-desk SDK on the desktop. The built-in resource "Zendesk" describes its root:
// {"status": 0-3 (announced once), "authenticatedBefore": bool, "customFields": the table}.
// An instance is a canvas at SortingOrder holding the SupportDeskView:
// - the request form: "Support", the fields to send (by id), "Send" and "Close"; "Send" writes
//   {"tags", "credentials" (when set), "fields": {"<id>": value}} to
//   "<persistent data>/SupportRequests/<UTC time>.json", reports it and closes the screens;
// - the help centre: "Help centre" and "Close".
// Closing raises Closed. Main thread only.
class SupportDeskSdkStandIn final : public SolVendar::Zendesk::ISupportDeskSdk {
public:
    static constexpr int SortingOrder = 200;
    static constexpr const char* RequestsFolder = "SupportRequests";

    std::optional<Engine::Json> LoadTemplate(std::string_view resourceName) override;
    std::shared_ptr<SolVendar::Zendesk::ISupportDeskInstance> Instantiate(const Engine::Json& rootTemplate) override;
};

} // namespace Client::Runtime
