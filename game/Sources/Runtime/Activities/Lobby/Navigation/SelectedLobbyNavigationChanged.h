#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Lobby/Shared/StateChangedRunner.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"

namespace Client::Runtime {

// While enabled, runs its tree at every change of the selected lobby tab.
class SelectedLobbyNavigationChanged final : public StateChangedRunner<SelectedLobbyNavigationState> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SelectedLobbyNavigationChanged>(*this); }
};

} // namespace Client::Runtime
