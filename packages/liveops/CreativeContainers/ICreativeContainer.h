#pragma once

#include <memory>
#include <vector>

#include "packages/liveops/Popup/Creative.h"

namespace SolVendar::LiveOpsSdk {

// Where prepared creatives wait to be shown. A null creative is allowed: the piggy-bank
// container takes two to learn that there is no piggy bank.
class ICreativeContainer {
public:
    virtual ~ICreativeContainer() = default;
    virtual std::vector<std::shared_ptr<Creative>> Creatives() const = 0;
    virtual void EnqueueCreative(std::shared_ptr<Creative> creative) = 0;
    virtual void ReleaseCreative(const std::shared_ptr<Creative>& creative) = 0;
    // A model whose creative could not be made (no file, or an error). Containers that wait
    // for a given set of creatives count it as ended; the others ignore it.
    virtual void ReportFailedCreative(const CreativeModel& /*model*/) {}
};

} // namespace SolVendar::LiveOpsSdk
