#include "packages/liveops/Popup/LiveOpsPopupComponent.h"

#include "engine/Scenes/GameObject.h"
#include "packages/liveops/Popup/ILiveOpsPopupBehaviourComponent.h"
#include "packages/liveops/Popup/ILiveOpsPopupElementComponent.h"

namespace SolVendar::LiveOpsSdk {

void LiveOpsPopupComponent::Show(const CreativeModel& creativeModel, const std::shared_ptr<ILayoutInteractivity>& layoutInteractivity,
                                 const std::shared_ptr<ILiveOpsProcessDelegate>& liveOpsProcessDelegate, ILiveOpsLogger& logger,
                                 const std::shared_ptr<ITime>& time) {
    for (const auto& component : GetComponentsInChildren<ILiveOpsPopupElementComponent>()) {
        if (!component) continue;
        if (ElementLayoutPtr element = GetLayoutElement(component->InternalName(), creativeModel))
            component->Populate(element, layoutInteractivity, liveOpsProcessDelegate, time);
        else
            logger.LogError("[SVDLiveOps][Popup] Can't find layoutElement for component (" + component->InternalName() +
                            ") in creative (" + GetGameObject().Name() + ").");
    }
    PopulateBehaviourComponents(layoutInteractivity, liveOpsProcessDelegate);
    m_closeComponents = GetComponentsInChildren<ICreativeClose>();
}

ElementLayoutPtr LiveOpsPopupComponent::GetLayoutElement(const std::string& internalName, const CreativeModel& creativeModel) {
    if (!creativeModel.Layout) return nullptr;
    for (const auto& element : *creativeModel.Layout)
        if (element && element->InternalName == internalName) return element;
    return nullptr;
}

void LiveOpsPopupComponent::PopulateBehaviourComponents(const std::shared_ptr<ILayoutInteractivity>& layoutInteractivity,
                                                        const std::shared_ptr<ILiveOpsProcessDelegate>& processDelegate) {
    for (const auto& component : GetComponentsInChildren<ILiveOpsPopupBehaviourComponent>())
        if (component) component->Populate(layoutInteractivity, processDelegate);
}

std::vector<ElementManifestPtr> LiveOpsPopupComponent::GetLayout() const {
    std::vector<ElementManifestPtr> layout;
    HandleContainer(layout, GetGameObject());
    return layout;
}

void LiveOpsPopupComponent::HandleContainer(std::vector<ElementManifestPtr>& list, const Engine::GameObject& parent) {
    for (int i = 0; i < parent.ChildCount(); ++i) {
        const Engine::GameObject& child = parent.GetChild(i);
        std::vector<ElementManifestPtr>* target = &list;
        for (const auto& component : child.GetComponents<ILiveOpsPopupElementComponent>()) {
            ElementManifestPtr manifest = component->CreateElementManifest();
            list.push_back(manifest);
            if (manifest && manifest->Type == ElementTypeManifest::Container)
                if (auto* container = dynamic_cast<ContainerManifest*>(manifest.get())) target = &container->Components;
        }
        HandleContainer(*target, child);
    }
}

LiveOpsPopupComponent::ClosedSubscription LiveOpsPopupComponent::ConnectClosed(const std::function<void(Engine::GameObject&)>& handler) {
    ClosedSubscription subscription;
    for (const auto& close : m_closeComponents)
        if (close) subscription.m_connections.push_back(close->Closed().Connect(handler));
    return subscription;
}

} // namespace SolVendar::LiveOpsSdk
