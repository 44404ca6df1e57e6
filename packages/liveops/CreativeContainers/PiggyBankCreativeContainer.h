#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Tasks/Task.h"
#include "packages/liveops/CreativeContainers/LimitCreativeContainer.h"

namespace SolVendar::LiveOpsSdk {

// The piggy-bank popup and icon of each piggy-bank call, two entries per wait.
// - EnqueueCreative: into the first limit container that is not full; with none it is dropped.
// - ReleaseCreative: from every limit container; a full one emptied leaves the list.
// - ReportFailedCreative: a null creative in its place, so the wait it belongs to ends.
// - GetPiggyCreativeContainer: a new limit container of PiggyCreativesAmount, appended and
//   awaited until full; when both entries are null it leaves the list and a new empty
//   container is the answer.
class PiggyBankCreativeContainer final : public ICreativeContainer,
                                         public ILiveOpsFilesInUse,
                                         public std::enable_shared_from_this<PiggyBankCreativeContainer> {
public:
    static constexpr std::int32_t PiggyCreativesAmount = 2;

    std::vector<std::shared_ptr<Creative>> Creatives() const override;
    void EnqueueCreative(std::shared_ptr<Creative> creative) override;
    void ReleaseCreative(const std::shared_ptr<Creative>& creative) override;
    void ReportFailedCreative(const CreativeModel& model) override;
    bool IsFileUsed(const ILiveOpsFile& file) const override;

    Engine::Task<std::shared_ptr<CreativeContainer>> GetPiggyCreativeContainer();

    std::vector<std::shared_ptr<LimitCreativeContainer>> CreativeContainers() const;

private:
    struct Entry {
        std::shared_ptr<LimitCreativeContainer> container;
        Engine::Connection released;
    };
    static Engine::Task<std::shared_ptr<CreativeContainer>> Await(std::weak_ptr<PiggyBankCreativeContainer> self,
                                                                  std::shared_ptr<LimitCreativeContainer> container);
    void Remove(const LimitCreativeContainer& container);

    std::vector<Entry> m_creativeContainers;
};

} // namespace SolVendar::LiveOpsSdk
