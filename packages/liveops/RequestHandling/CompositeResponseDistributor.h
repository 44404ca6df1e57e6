/*
 * Lets several distributors stand where one is expected, by passing the same answer to each of
 * them in turn.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/liveops/RequestHandling/IResponseDistributor.h"

namespace SolVendar::LiveOpsSdk {

// Its members in order; an error stops the rest and passes to the caller.
template <typename T>
class CompositeResponseDistributor final : public IResponseDistributor<T> {
public:
    explicit CompositeResponseDistributor(std::vector<std::shared_ptr<IResponseDistributor<T>>> distributors)
        : m_distributors(std::move(distributors)) {
        // Nulls are refused here, so Distribute can call its members unchecked.
        for (const auto& distributor : m_distributors)
            if (!distributor) throw Engine::ArgumentNullError("A composite distributor's member is null.");
    }

    void Distribute(const T& response) override {
        // If the second of three members throws, the first has already acted and the third does
        // not see the answer. An empty list does nothing.
        for (const auto& distributor : m_distributors) distributor->Distribute(response);
    }

private:
    std::vector<std::shared_ptr<IResponseDistributor<T>>> m_distributors;
};

} // namespace SolVendar::LiveOpsSdk
