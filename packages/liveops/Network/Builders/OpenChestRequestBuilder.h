#pragma once

#include <vector>

#include "packages/liveops/Network/Builders/IChestsRequestsAggregator.h"
#include "packages/liveops/Network/Builders/IRequestBuilder.h"

namespace SolVendar::LiveOpsSdk {

// A stack of pending chests: Build hands them over newest first and empties it.
class OpenChestRequestBuilder final : public IRequestBuilder<OpenChestRequest>, public IChestsRequestsAggregator {
public:
    void AddChestRequest(ChestRequestModel chest) override { m_chests.push_back(std::move(chest)); }
    std::vector<ChestRequestModel> ChestRequestModels() const override { return {m_chests.rbegin(), m_chests.rend()}; }

    void Build(OpenChestRequest& request) override {
        request.Chests = ChestRequestModels();
        m_chests.clear();
    }

private:
    std::vector<ChestRequestModel> m_chests; // oldest first
};

} // namespace SolVendar::LiveOpsSdk
