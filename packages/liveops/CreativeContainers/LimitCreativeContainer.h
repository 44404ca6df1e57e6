#pragma once

#include <cstdint>

#include "engine/Tasks/TaskCompletionSource.h"
#include "packages/liveops/CreativeContainers/CreativeContainer.h"

namespace SolVendar::LiveOpsSdk {

// A container that expects a fixed number of entries (nulls count).
// - EnqueueCreative counts, appends, and completes ContainerFullTaskCompletionSource with true
//   when the count reaches the limit.
// - ReleaseCreative removes; once full and emptied it raises Released.
class LimitCreativeContainer final : public CreativeContainer {
public:
    explicit LimitCreativeContainer(std::int32_t creativesLimit) : m_creativesLimit(creativesLimit) {}

    void EnqueueCreative(std::shared_ptr<Creative> creative) override;
    void ReleaseCreative(const std::shared_ptr<Creative>& creative) override;

    bool Full() const noexcept { return m_actualCreativesAmount == m_creativesLimit; }
    std::int32_t ActualCreativesAmount() const noexcept { return m_actualCreativesAmount; }
    const Engine::TaskCompletionSource<bool>& ContainerFullTaskCompletionSource() const noexcept { return m_full; }

    Engine::Event<LimitCreativeContainer&> Released;

private:
    std::int32_t m_creativesLimit;
    std::int32_t m_actualCreativesAmount = 0;
    Engine::TaskCompletionSource<bool> m_full;
};

} // namespace SolVendar::LiveOpsSdk
