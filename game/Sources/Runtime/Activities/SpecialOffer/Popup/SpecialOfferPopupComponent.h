#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/LiveOps/IOfferPopup.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/liveops/Network/Data/ElementLayout.h"
#include "packages/liveops/Popup/Offer/BaseOfferContainerComponent.h"

namespace Client::Runtime {

class CloseOfferBehaviorTree;
class InitSpecialOfferCommand;
class MakeOfferPurchaseCommand;
class ShowTimerOnCreativeBehaviorTree;

// The offer popup's part of its "offer_container": PopulateInternal stores the offered item
// and the process delegate into its two properties (each copy its own). As the popup's store
// parts it takes what the opener hands the shown popup and passes it on: the container to
// the purchase command, the ad-break block to the close tree, the store to the init command
// and the end time to the popup's countdown; a part that is not set is skipped.
class SpecialOfferPopupComponent final : public SolVendar::LiveOpsSdk::BaseOfferContainerComponent, public IOfferPopupParts {
public:
    using OfferProperty = BehaviorTree::StateProperty<SolVendar::LiveOpsSdk::OfferContainerLayoutValue>;
    using DelegateProperty = BehaviorTree::StateProperty<std::shared_ptr<SolVendar::LiveOpsSdk::ILiveOpsProcessDelegate>>;

    Engine::Ref<MakeOfferPurchaseCommand> m_makeOfferPurchaseCommand;
    Engine::Ref<CloseOfferBehaviorTree> m_closeOfferBehaviorTree;
    Engine::Ref<InitSpecialOfferCommand> m_initSpecialOfferCommand;
    Engine::Ref<ShowTimerOnCreativeBehaviorTree> m_showTimerOnCreativeBehaviorTree;

    SpecialOfferPopupComponent() = default;
    SpecialOfferPopupComponent(const SpecialOfferPopupComponent& other);
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SpecialOfferPopupComponent>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

    const std::shared_ptr<OfferProperty>& OfferContainerLayoutValue() const noexcept { return m_offer; }
    const std::shared_ptr<DelegateProperty>& LiveOpsProcessDelegate() const noexcept { return m_delegate; }

    void TakePurchaseContainer(Engine::DiContainer& container) override;
    void TakeCloseAdBreakBlock(std::shared_ptr<AdBreakSceneLoadingBlocked> blocked) override;
    void TakeInAppStore(std::shared_ptr<LiveOpsInApps> store) override;
    void TakeTimerTime(Engine::DateTime time) override;

protected:
    void PopulateInternal(const SolVendar::LiveOpsSdk::OfferContainerLayoutValue& layoutValueElement,
                          const std::shared_ptr<SolVendar::LiveOpsSdk::ILiveOpsProcessDelegate>& liveOpsProcessDelegate) override;

private:
    std::shared_ptr<OfferProperty> m_offer = std::make_shared<OfferProperty>();
    std::shared_ptr<DelegateProperty> m_delegate = std::make_shared<DelegateProperty>();
};

} // namespace Client::Runtime
