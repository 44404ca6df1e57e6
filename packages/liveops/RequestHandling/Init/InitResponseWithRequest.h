/*
 * Keeps an init answer together with its request body, so that distributors can compare what was
 * sent with what came back.
 */
#pragma once

#include "packages/liveops/Network/Data/Responses.h"
#include "packages/liveops/Network/Requests/LiveOpsRequest.h"

namespace SolVendar::LiveOpsSdk {

// An init answer with the body that was sent for it.
class InitResponseWithRequest final {
public:
    InitResponseWithRequest(LiveOpsSdk::InitResponse initResponse, LiveOpsSdk::LiveOpsRequest liveOpsRequest)
        : m_initResponse(std::move(initResponse)), m_liveOpsRequest(std::move(liveOpsRequest)) {}

    // The accessors share their names with the types, hence the LiveOpsSdk:: qualifier. The
    // returned references are valid only while this object lives.
    const LiveOpsSdk::InitResponse& InitResponse() const noexcept { return m_initResponse; }
    const LiveOpsSdk::LiveOpsRequest& LiveOpsRequest() const noexcept { return m_liveOpsRequest; }

private:
    LiveOpsSdk::InitResponse m_initResponse;
    LiveOpsSdk::LiveOpsRequest m_liveOpsRequest;
};

} // namespace SolVendar::LiveOpsSdk
