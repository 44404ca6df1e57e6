#pragma once

#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"

namespace SolVendar::LiveOpsSdk {

class LiveOpsPopupComponent;

// A creative's downloaded file. LoadAsync gives the root component of the named popup
// template (an empty Ref or a fault: the load failed); Unload releases what the file loaded.
class ILiveOpsFile {
public:
    virtual ~ILiveOpsFile() = default;
    virtual bool Loaded() const = 0;
    virtual Engine::Task<Engine::Ref<LiveOpsPopupComponent>> LoadAsync(const std::string& popupName) = 0;
    virtual void Unload() = 0;
};

} // namespace SolVendar::LiveOpsSdk
