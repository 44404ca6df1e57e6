/*
 * Turns request builders into request bodies: each Create starts from a default request, lets the
 * builders fill it and returns it by value. The builders are shared, so whatever state they hold
 * carries over from one Create to the next, while the request itself does not.
 */
#pragma once

#include <memory>

#include "engine/Core/Errors.h"
#include "packages/liveops/Network/Builders/IRequestBuilder.h"
#include "packages/liveops/Network/Requests/OpenChestRequest.h"

namespace SolVendar::LiveOpsSdk {

// A new, filled body for each attempt.
template <typename T>
class ILiveOpsRequestCreator {
public:
    virtual ~ILiveOpsRequestCreator() = default;
    virtual T Create() = 0;
};

class LiveOpsRequestCreator final : public ILiveOpsRequestCreator<LiveOpsRequest> {
public:
    explicit LiveOpsRequestCreator(std::shared_ptr<IRequestBuilder<LiveOpsRequest>> builder) : m_builder(std::move(builder)) {
        // Checked here so that Create can use the builder without a test.
        if (!m_builder) throw Engine::ArgumentNullError("The request creator needs a builder.");
    }
    LiveOpsRequest Create() override {
        LiveOpsRequest request;
        m_builder->Build(request);
        return request;
    }

private:
    std::shared_ptr<IRequestBuilder<LiveOpsRequest>> m_builder;
};

// The common keys first, then the chests.
class OpenChestRequestCreator final : public ILiveOpsRequestCreator<OpenChestRequest> {
public:
    OpenChestRequestCreator(std::shared_ptr<IRequestBuilder<LiveOpsRequest>> builder,
                            std::shared_ptr<IRequestBuilder<OpenChestRequest>> chestsBuilder)
        : m_builder(std::move(builder)), m_chestsBuilder(std::move(chestsBuilder)) {
        if (!m_builder || !m_chestsBuilder) throw Engine::ArgumentNullError("The open-chests creator needs its builders.");
    }
    OpenChestRequest Create() override {
        OpenChestRequest request;
        m_builder->Build(request);
        // Runs last because building the chests may use up the pending ones:
        // OpenChestRequestBuilder empties its stack. If the common builder throws first, the
        // chests are still pending.
        m_chestsBuilder->Build(request);
        return request;
    }

private:
    std::shared_ptr<IRequestBuilder<LiveOpsRequest>> m_builder;
    std::shared_ptr<IRequestBuilder<OpenChestRequest>> m_chestsBuilder;
};

} // namespace SolVendar::LiveOpsSdk
