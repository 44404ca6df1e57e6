#pragma once

#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json/Json.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"
#include "packages/liveops/Network/Requests/LiveOpsRequest.h"
#include "packages/liveops/User/TriggerRequest.h"

namespace Engine {
class ISettingsStore;
}

namespace SolVendar::LiveOpsSdk {

using ShopPtr = std::shared_ptr<const Shop>;

// What the client knows of the player between calls. The account id and the pending
// attributes live in the runtime's settings store, the undelivered triggers in
// "/LiveOps/trigger_queue.json" under the persistent-data folder (rewritten whole and
// atomically on every change); the install id and the catalogue are not kept.
// The two queues always have equal lengths: the n-th request belongs to the n-th trigger.
class LiveOpsUser final {
public:
    static constexpr std::string_view UserIdPrefsKey = "SVD_LiveOps_UsedId";
    static constexpr std::string_view AttributesPrefsKey = "SVD_LiveOps_Attributes";

    // Settings and folder of the current runtime.
    explicit LiveOpsUser(std::shared_ptr<ILiveOpsLogger> logger);
    LiveOpsUser(std::shared_ptr<ILiveOpsLogger> logger, Engine::ISettingsStore& settings,
                const std::filesystem::path& persistentDataPath);

    const std::string& InstallId() const noexcept { return m_installId; }
    void SetInstallId(std::string installId) { m_installId = std::move(installId); }

    const std::string& UserId() const noexcept { return m_userId; }
    // Another non-empty id empties and stores the attributes; the id is stored on every write.
    void SetUserId(std::string value);

    // Pending attributes in the order first set (an object: name -> value).
    const Engine::Json& Attributes() const noexcept { return m_attributes; }
    void SetAttribute(const std::string& key, Engine::Json value);
    void SaveAttributes();
    // Removes each sent key whose held value still equals the sent one (numbers by value),
    // then stores the rest.
    void ClearSentAttributes(const std::vector<LiveOpsRequest::Attribute>& sentAttributes);

    std::deque<TriggerRequest>& TriggerRequestQueue() noexcept { return m_triggerRequestQueue; }
    std::deque<LiveOpsRequest::Trigger>& TriggerQueue() noexcept { return m_triggerQueue; }
    TriggerRequest AddTrigger(std::string trigger, Engine::Json arguments);
    void SaveTriggerQueue();
    // Appends the triggers of the queue file (missing or broken: none).
    void LoadState();

    const ShopPtr& Shop() const noexcept { return m_shop; }
    void SetShop(ShopPtr shop);
    bool LastShopRequestWasSuccessful = false;

    const std::filesystem::path& TriggerQueueFilePath() const noexcept { return m_triggerQueueFilePath; }

private:
    std::filesystem::path m_triggerQueueFilePath;
    Engine::ISettingsStore& m_settings;
    std::string m_installId;
    std::string m_userId;
    Engine::Json m_attributes = Engine::Json::object();
    std::deque<TriggerRequest> m_triggerRequestQueue;
    std::deque<LiveOpsRequest::Trigger> m_triggerQueue;
    ShopPtr m_shop;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
