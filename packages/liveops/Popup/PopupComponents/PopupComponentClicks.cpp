/*
 * Joins each component's button to the method its press runs: Awake hands that method to one
 * shared helper, which connects it through the component's Click.
 */
#include "engine/Scenes/Ref.h"
#include "packages/liveops/Popup/PopupComponents/AppLinkButtonPopupComponent.h"
#include "packages/liveops/Popup/PopupComponents/CreativeCloseComponent.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsCloseCreativeButtonComponent.h"
#include "packages/liveops/Popup/PopupComponents/LiveOpsCreativeIconButtonComponent.h"

// The clicks of the simple components, bound when each wakes.
namespace SolVendar::LiveOpsSdk {

namespace {

template <typename T, typename F>
void BindClick(T& component, F pressed) {
    // Holds the component by reference and tests it at each press, so a press that outlives the
    // component does nothing.
    component.Click.Bind(component, [self = Engine::Ref<T>(component), pressed] {
        if (self) (self.Value().*pressed)();
    });
}

} // namespace

void AppLinkButtonPopupComponent::Awake() { BindClick(*this, &AppLinkButtonPopupComponent::Trigger); }

void CreativeCloseComponent::Awake() { BindClick(*this, &CreativeCloseComponent::OnClose); }

void CreativeCloseComponent::OnClose() {
    // Comes before Closed is raised, so listeners of Closed run after the interaction.
    Interact();
    m_closed.Invoke(GetGameObject());
}

void LiveOpsCloseCreativeButtonComponent::Awake() { BindClick(*this, &LiveOpsCloseCreativeButtonComponent::CloseCreativeUI); }

void LiveOpsCreativeIconButtonComponent::Awake() { BindClick(*this, &LiveOpsCreativeIconButtonComponent::ShowCreative); }

} // namespace SolVendar::LiveOpsSdk
