#pragma once

#include <memory>

#include "packages/liveops/Popup/BaseLiveOpsPopupElementComponent.h"
#include "packages/liveops/Popup/ICreativeClose.h"
#include "packages/liveops/Popup/PopupClick.h"

namespace SolVendar::LiveOpsSdk {

// The close element: nothing to fill; a press (OnClose, bound to Click's button) interacts,
// then raises Closed with the component's object. Unpopulated, the press is logged and still
// closes.
class CreativeCloseComponent final : public BaseLiveOpsPopupElementComponent<BaseElementManifest, CreativeCloseLayoutValue>,
                                     public ICreativeClose {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<CreativeCloseComponent>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { Click.Remap(map); }
    void Awake() override;

    LiveOpsSdk::ElementTypeManifest ElementTypeManifest() const override { return LiveOpsSdk::ElementTypeManifest::CreativeClose; }
    Engine::UiEvent<Engine::GameObject&>& Closed() override { return m_closed; }

    void OnClose();

    PopupClick Click;

protected:
    void PopulateInternal(const CreativeCloseLayoutValue&, const std::shared_ptr<ILiveOpsProcessDelegate>&,
                          const std::shared_ptr<ITime>&) override {}

private:
    Engine::UiEvent<Engine::GameObject&> m_closed;
};

} // namespace SolVendar::LiveOpsSdk
