#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/Time/DateTime.h"
#include "packages/liveops/Expiration/ISequentialOffersCurrentPositionsExpiration.h"
#include "packages/liveops/LiveOps/ILiveOpsLogger.h"
#include "packages/liveops/Network/Data/Responses.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"

namespace SolVendar::LiveOpsSdk {

// Writes the stored positions into every "offer_container_group" of the answer:
// 1. expired positions removed;
// 2. each creative with its own id and no valid-to;
// 3. each lasting creative's icon, creative and shop creative with the lasting creative's id
//    and valid-to;
// 4. the changes applied.
// One line per element. The elements are shared with whatever kept the answer, so the models
// in memory carry these positions.
class SequentialOfferCurrentPositionResponseDistributor final : public IResponseDistributor<LiveOpsCampaignsResponse> {
public:
    SequentialOfferCurrentPositionResponseDistributor(
        std::shared_ptr<ISequentialOffersCurrentPositionsExpiration> sequentialOffersCurrentPositionsExpiration,
        std::shared_ptr<ILiveOpsLogger> logger);

    void Distribute(const LiveOpsCampaignsResponse& response) override;

private:
    void SetPositions(const CreativeModel& model, std::int64_t id, const std::optional<Engine::DateTime>& validTo);

    std::shared_ptr<ISequentialOffersCurrentPositionsExpiration> m_expiration;
    std::shared_ptr<ILiveOpsLogger> m_logger;
};

} // namespace SolVendar::LiveOpsSdk
