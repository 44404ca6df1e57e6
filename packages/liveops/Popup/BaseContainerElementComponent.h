#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "packages/liveops/LiveOps/ILiveOpsProcessDelegate.h"
#include "packages/liveops/Popup/PopupPartReferences.h"

namespace SolVendar::LiveOpsSdk {

// A part inside a container element, filled from the container's value; Show and Hide switch
// the part's own object on and off. A template's references by path are set at each Populate.
template <typename TValue>
class BaseContainerElementComponent : public Engine::Behaviour {
public:
    void Populate(const TValue& layoutValueElement, const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate) {
        AuthoredReferences.Resolve(*this);
        PopulateInternal(layoutValueElement, liveOpsProcessDelegate);
    }
    void Show() { GetGameObject().SetActive(true); }
    void Hide() { GetGameObject().SetActive(false); }

    PopupPartReferences AuthoredReferences;

protected:
    virtual void PopulateInternal(const TValue& layoutValueElement,
                                  const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate) = 0;
};

} // namespace SolVendar::LiveOpsSdk
