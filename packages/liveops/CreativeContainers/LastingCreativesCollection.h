#pragma once

#include <memory>
#include <vector>

#include "packages/liveops/CreativeContainers/LastingCreative.h"

namespace SolVendar::LiveOpsSdk {

using LastingCreativeList = std::vector<std::shared_ptr<LastingCreative>>;
using LastingCreativeModelList = std::vector<std::shared_ptr<const LastingCreativeModel>>;

// One lasting creative per model, in order. A Set… call places a creative into the first
// lasting creative of the same id whose model holds that very creative model in the slot
// (creative, icon, shop creative); a second placement replaces the first. False: no taker.
class LastingCreativesCollection final {
public:
    explicit LastingCreativesCollection(const LastingCreativeModelList& models);

    const LastingCreativeList& LastingCreatives() const noexcept { return m_lastingCreatives; }
    LastingCreativeList& LastingCreatives() noexcept { return m_lastingCreatives; }

    bool SetCreative(const std::shared_ptr<Creative>& creative);
    bool SetIcon(const std::shared_ptr<Creative>& creative);
    bool SetShopCreative(const std::shared_ptr<Creative>& creative);
    // The part made from `model` (that very object) failed; false when no lasting creative has it.
    bool SetFailed(const CreativeModel& model);

private:
    LastingCreativeList m_lastingCreatives;
};

} // namespace SolVendar::LiveOpsSdk
