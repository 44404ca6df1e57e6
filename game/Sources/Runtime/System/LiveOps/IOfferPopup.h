#pragma once

#include <memory>

#include "engine/Time/DateTime.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {

class AdBreakSceneLoadingBlocked;
class LiveOpsInApps;

// The shown popup of an offer creative and the parts the game hands it: the purchase command
// (MakeOfferPurchaseCommand) takes the container, the close tree (CloseOfferBehaviorTree) the
// ad-break block, the init command (InitSpecialOfferCommand) the in-app store and the timer
// tree (ShowTimerOnCreativeBehaviorTree) the time it counts down to.
class IOfferPopup {
public:
    virtual ~IOfferPopup() = default;
    // The popup's scene object.
    virtual void SetActive(bool active) = 0;
    virtual bool IsActive() const = 0;
    virtual void SetPurchaseContainer(Engine::DiContainer& container) = 0;
    virtual void SetCloseAdBreakBlock(std::shared_ptr<AdBreakSceneLoadingBlocked> blocked) = 0;
    virtual void SetInAppStore(std::shared_ptr<LiveOpsInApps> store) = 0;
    virtual void SetTimerTime(Engine::DateTime time) = 0;
};

// A store part inside an offer popup's objects that takes what the opener hands the shown
// popup (ShownOfferPopup passes each part on as it is handed).
class IOfferPopupParts {
public:
    virtual ~IOfferPopupParts() = default;
    virtual void TakePurchaseContainer(Engine::DiContainer& container) = 0;
    virtual void TakeCloseAdBreakBlock(std::shared_ptr<AdBreakSceneLoadingBlocked> blocked) = 0;
    virtual void TakeInAppStore(std::shared_ptr<LiveOpsInApps> store) = 0;
    virtual void TakeTimerTime(Engine::DateTime time) = 0;
};

} // namespace Client::Runtime
