#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/GameField/Analytics/SendGameEndAnalyticsEventCommand.h"
#include "game/Sources/Runtime/System/Analytics/SendGameStartAnalyticsCommand.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"

namespace Engine {
class DiContainer;
}

namespace Client::Runtime {
class GameFieldView;
}

namespace Client::Runtime::Analytics {

// The level-end trees' analytics over the typed commands: a reason or status goes to Game_End
// or Game_Start by its name (Win, Restart, Discontinue; New, Continue, Restart). A missing
// command throws NullReferenceError, which the node running the call logs.
class LevelEndAnalytics final : public ILevelEndAnalytics {
public:
    LevelEndAnalytics(std::shared_ptr<SendGameEndAnalyticsEventCommand> gameEnd, std::shared_ptr<SendGameStartAnalyticsCommand> gameStart)
        : m_gameEnd(std::move(gameEnd)), m_gameStart(std::move(gameStart)) {}

    void SendGameEnd(LevelEndReason reason) override;
    void SendGameStart(::Client::Runtime::LevelPlayStatus status, const std::string& source) override;

    // For the game-field scene: binds SendGameEndAnalyticsEventCommand over the scene's states
    // and `field`, and ILevelEndAnalytics over it and the application's
    // SendGameStartAnalyticsCommand (TryResolve: none bound, Game_Start calls throw).
    static void Bind(Engine::DiContainer& container, Engine::Ref<GameFieldView> field);

private:
    std::shared_ptr<SendGameEndAnalyticsEventCommand> m_gameEnd;
    std::shared_ptr<SendGameStartAnalyticsCommand> m_gameStart;
};

} // namespace Client::Runtime::Analytics
