#pragma once

#include <string>

#include "engine/Scenes/Ref.h"
#include "engine/Tasks/Task.h"

namespace SolVendar::LiveOpsSdk {

class LiveOpsPopupComponent;

// A creative's downloaded file: the bundle holding its popup template.
// LoadAsync completes with the popup component on the template's root; with an empty Ref
// when the template has none, and faulted when the file cannot give the template (no such
// asset, or one that is no object template). Either is a failed load.
class ILiveOpsFile {
public:
    virtual ~ILiveOpsFile() = default;
    virtual bool Loaded() const = 0;
    virtual Engine::Task<Engine::Ref<LiveOpsPopupComponent>> LoadAsync(const std::string& popupName) = 0;
    virtual void Unload() = 0;
};

} // namespace SolVendar::LiveOpsSdk
