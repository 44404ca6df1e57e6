#pragma once

#include <memory>

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/Lobby/Shared/StateChangedRunner.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"

namespace Client::Runtime {

// While enabled, runs its tree at every write of ShowLobbyNavigationEffectsState (once per
// lobby entry). Waking without a tree throws InvalidOperationError.
class ShowLobbyNavigationEffectsRunner final : public StateChangedRunner<ShowLobbyNavigationEffectsState> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowLobbyNavigationEffectsRunner>(*this); }

protected:
    void Awake() override {
        if (!m_tree) throw Engine::InvalidOperationError("ShowLobbyNavigationEffectsRunner has no tree to run.");
    }
};

} // namespace Client::Runtime
