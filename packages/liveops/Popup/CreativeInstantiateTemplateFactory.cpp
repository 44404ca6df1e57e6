/*
 * Copies a popup template and looks the component up on the copy, so Creative fills and later
 * destroys the copy, not the loaded template.
 */
#include "packages/liveops/Popup/CreativeInstantiateTemplateFactory.h"

#include "packages/liveops/Popup/LiveOpsPopupComponent.h"

namespace SolVendar::LiveOpsSdk {

Engine::Ref<LiveOpsPopupComponent> CreativeInstantiateTemplateFactory::InstantiateTemplate(const Engine::GameObject& templateObject) {
    Engine::GameObject& copy = Engine::GameObject::Instantiate(templateObject);
    copy.SetActive(true);
    return copy.GetComponent<LiveOpsPopupComponent>();
}

} // namespace SolVendar::LiveOpsSdk
