#pragma once

#include <memory>
#include <vector>

#include "packages/liveops/CreativeContainers/ILastingCreativeContainer.h"
#include "packages/liveops/Expiration/Expiration.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"

namespace SolVendar::LiveOpsSdk {

// Watches the end of every lasting creative of each prepared set.
// - On LastingCreativesPrepared: every running watch is stopped (each leaves the list when it
//   releases, a frame later); then per lasting creative without an end the engine line
//   "... Lasting creative received with default valid to. Id: {0}" and no watch, else a new
//   watch in the list with "... New lasting creative expiration added. Id: {0}, ValidTo: {1}".
// - A released watch leaves the list with the engine line "... Lasting creative expiration
//   removed. Id: {0}" (also one released in its first pass).
class LastingCreativeContainerExpiration final {
public:
    LastingCreativeContainerExpiration(ILastingCreativeContainer& lastingCreativeContainer, std::shared_ptr<ITime> time,
                                       std::shared_ptr<ILiveOpsLogger> logger);

    std::vector<std::shared_ptr<Expiration>> LastingCreativeExpirations() const;

private:
    struct Watch {
        std::shared_ptr<Expiration> expiration;
        Engine::Connection released;
    };
    void OnPrepared(const LastingCreativeList& lastingCreatives);
    void OnReleased(Expiration& expiration, std::int64_t id);

    std::shared_ptr<ITime> m_time;
    std::shared_ptr<ILiveOpsLogger> m_logger;
    std::vector<Watch> m_watches;
    Engine::Connection m_prepared;
};

} // namespace SolVendar::LiveOpsSdk
