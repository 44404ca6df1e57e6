#pragma once

#include <functional>

#include "engine/Core/Event.h"
#include "engine/Tasks/Task.h"
#include "packages/liveops/CreativeContainers/LastingCreativesCollection.h"

namespace SolVendar::LiveOpsSdk {

// The game's way to the current lasting creatives.
class ILastingCreativeLoader {
public:
    virtual ~ILastingCreativeLoader() = default;
    // The lasting creatives of the set made for this call, once they are ready.
    virtual Engine::Task<LastingCreativeList> LoadLastingCreatives() = 0;
    // Called when a campaigns answer with lasting creatives has arrived; disconnect to remove.
    virtual Engine::Connection LastingCreativeModelsAvailable(std::function<void()> handler) = 0;
};

} // namespace SolVendar::LiveOpsSdk
