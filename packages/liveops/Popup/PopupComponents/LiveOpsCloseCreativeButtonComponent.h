#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "packages/liveops/Popup/ICreativeClose.h"
#include "packages/liveops/Popup/PopupClick.h"

namespace SolVendar::LiveOpsSdk {

// Deprecated close button (use CreativeCloseComponent instead): a press (CloseCreativeUI,
// bound to Click's button) raises Closed and reports no interaction.
class LiveOpsCloseCreativeButtonComponent final : public Engine::Behaviour, public ICreativeClose {
public:
    std::shared_ptr<Component> Clone() const override { return std::make_shared<LiveOpsCloseCreativeButtonComponent>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { Click.Remap(map); }
    void Awake() override;

    Engine::UiEvent<Engine::GameObject&>& Closed() override { return m_closed; }
    void CloseCreativeUI() { m_closed.Invoke(GetGameObject()); }

    PopupClick Click;

private:
    Engine::UiEvent<Engine::GameObject&> m_closed;
};

} // namespace SolVendar::LiveOpsSdk
