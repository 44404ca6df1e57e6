#pragma once

#include <memory>

#include "engine/Tasks/Task.h"
#include "packages/liveops/Network/Data/EventModels.h"
#include "packages/liveops/Network/Data/CreativeModel.h"
#include "packages/liveops/Mediators/IMediator.h"

namespace SolVendar::LiveOpsSdk {

// A sender of creative models: a mediator hands itself over when it is built.
class ICreativeReceiver {
public:
    virtual ~ICreativeReceiver() = default;
    virtual void SetCreativeModelReceivedMediator(std::shared_ptr<IMediator<CreativeModel>> mediator) = 0;
};

class IEventsCurrentReceiver {
public:
    virtual ~IEventsCurrentReceiver() = default;
    virtual void SetEventsCurrentReceivedMediator(std::shared_ptr<IMediator<EventsCurrentResponse>> mediator) = 0;
};

// A creative processor as its mediator sees it: starts one model's turn (not awaited).
class ICreativeProcessor {
public:
    virtual ~ICreativeProcessor() = default;
    virtual Engine::Task<> DownloadCreativeModelAsync(std::shared_ptr<CreativeModel> model) = 0;
};

} // namespace SolVendar::LiveOpsSdk
