#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/CanvasGroup.h"
#include "game/Sources/Runtime/System/LiveOps/ShopStates.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"

namespace Client::Runtime {

// The lobby's controls drawn on canvases above the shop and the leaderboard (the feature
// column, Settings, No Ads): while the shop is active or the Leaderboard tab is selected their
// groups are clear and take no pointer, so nothing of the lobby is seen or pressed over those
// screens. Checked every frame; the states are injected unless set.
class LobbyControlsOverScreens final : public Engine::Behaviour {
public:
    std::vector<Engine::Ref<Engine::CanvasGroup>> m_groups;
    std::shared_ptr<ShopActiveState> m_shopActiveState;
    std::shared_ptr<SelectedLobbyNavigationState> m_selectedLobbyNavigationState;

    // Whether a screen that covers the lobby is shown now.
    bool Covered() const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LobbyControlsOverScreens>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        for (auto& group : m_groups) map.Remap(group);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Start() override { Apply(); }
    void Update() override { Apply(); }

private:
    void Apply();
};

} // namespace Client::Runtime
