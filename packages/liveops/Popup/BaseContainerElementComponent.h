#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "packages/liveops/LiveOps/ILiveOpsProcessDelegate.h"

namespace SolVendar::LiveOpsSdk {

// A part inside a container element, filled from the container's value; Show and Hide switch
// the part's own object on and off.
template <typename TValue>
class BaseContainerElementComponent : public Engine::Behaviour {
public:
    void Populate(const TValue& layoutValueElement, const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate) {
        PopulateInternal(layoutValueElement, liveOpsProcessDelegate);
    }
    void Show() { GetGameObject().SetActive(true); }
    void Hide() { GetGameObject().SetActive(false); }

protected:
    virtual void PopulateInternal(const TValue& layoutValueElement,
                                  const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate) = 0;
};

} // namespace SolVendar::LiveOpsSdk
