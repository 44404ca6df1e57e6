#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Lobby/Shared/StateChangedRunner.h"
#include "game/Sources/Runtime/System/State/LobbyStates.h"

namespace Client::Runtime {

// Runs its tree (the chapter progress bar's) at every ChapterProgressState write.
class ChapterProgressChangedRunner final : public StateChangedRunner<ChapterProgressState> {
public:
    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ChapterProgressChangedRunner>(*this); }
};

} // namespace Client::Runtime
