#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "engine/Time/DateTime.h"
#include "game/Sources/Runtime/System/LiveOps/IOfferPopup.h"
#include "packages/liveops/CreativeContainers/LastingCreative.h"
#include "packages/liveops/Popup/Creative.h"

namespace Client::Runtime {

// What the offers ask of a creative: show its popup (a task of the shown popup), close it
// (its shown popup destroyed, if any), and a lasting creative's end time.
class IOfferCreatives {
public:
    virtual ~IOfferCreatives() = default;
    virtual Engine::Task<std::shared_ptr<IOfferPopup>> ShowPopupAsync(std::shared_ptr<SolVendar::LiveOpsSdk::Creative> creative) = 0;
    virtual void Close(SolVendar::LiveOpsSdk::Creative& creative) = 0;
    // LoadLastingCreativeValidToDateCommand.
    virtual Engine::Task<Engine::DateTime> LoadLastingCreativeValidToDate(const SolVendar::LiveOpsSdk::LastingCreative& creative) = 0;
};

} // namespace Client::Runtime
