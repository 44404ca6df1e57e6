#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "packages/liveops/CreativeContainers/ICreativeContainer.h"
#include "packages/liveops/CreativeContainers/ILastingCreativeContainer.h"
#include "packages/liveops/Downloading/ILiveOpsFilesInUse.h"

namespace SolVendar::LiveOpsSdk {

// Assembles each lasting creative of the current set from its downloaded creatives.
// - EnqueueLastingCreatives: a new set, then LoadLastingCreatives.
// - EnqueueCreative: placed as creative, else icon, else shop creative, then
//   LoadLastingCreatives; without a set or a taker it is dropped.
// - ReportFailedCreative: the part made from that model counts as ended, then
//   LoadLastingCreatives; a model of no lasting creative is ignored.
// - LoadLastingCreatives: when every part of every lasting creative has ended (an empty set
//   has), the lasting creatives that are not complete leave the set, then
//   LastingCreativesPrepared and LastingCreativesLoaded with the set's list.
// - ReleaseCreative: every lasting creative holding that creative leaves the set.
class LastingCreativeContainer final : public ICreativeContainer, public ILastingCreativeContainer, public ILiveOpsFilesInUse {
public:
    void EnqueueLastingCreatives(const LastingCreativeModelList& models);
    void LoadLastingCreatives();
    // Drops the set without an event: its creatives hold the triggers' path back to this
    // container, so the client empties it when it goes.
    void Clear() noexcept { m_lastingCreatives.reset(); }

    std::vector<std::shared_ptr<Creative>> Creatives() const override;
    void EnqueueCreative(std::shared_ptr<Creative> creative) override;
    void ReleaseCreative(const std::shared_ptr<Creative>& creative) override;
    void ReportFailedCreative(const CreativeModel& model) override;
    bool IsFileUsed(const ILiveOpsFile& file) const override;

    const LastingCreativeList* LastingCreatives() const override;
    LastingCreativesEvent& LastingCreativesPrepared() override { return m_prepared; }
    LastingCreativesEvent& LastingCreativesLoaded() override { return m_loaded; }

private:
    std::optional<LastingCreativesCollection> m_lastingCreatives;
    LastingCreativesEvent m_prepared;
    LastingCreativesEvent m_loaded;
};

} // namespace SolVendar::LiveOpsSdk
