#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "packages/liveops/Network/Data/CreativeModel.h"

namespace SolVendar::LiveOpsSdk {

// Prepares what a creative model needs before its file (its pictures), and frees it again
// when the creative closes.
class ICreativeModelProcessor {
public:
    virtual ~ICreativeModelProcessor() = default;
    virtual Engine::Task<> ProcessCreativeModelAsync(std::shared_ptr<CreativeModel> model) = 0;
    virtual void ReleaseCreativeModel(const CreativeModel& model) = 0;
};

} // namespace SolVendar::LiveOpsSdk
