/*
 * Connects the level-end trees to the typed analytics commands. A call first checks that its
 * command exists, then translates the runtime enum to the analytics one and executes the command.
 * Bind registers both the game-end command and the interface built over it, so resolving the
 * interface pulls in the command through the same container.
 */
#include "game/Sources/Runtime/Activities/GameField/Analytics/LevelEndAnalytics.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"

namespace Client::Runtime::Analytics {

namespace {

// Mapped case by case rather than by cast, so the two enums need not share numeric values.
GameEndReason ToReason(LevelEndReason reason) {
    switch (reason) {
    case LevelEndReason::Win: return GameEndReason::Win;
    case LevelEndReason::Restart: return GameEndReason::Restart;
    case LevelEndReason::Discontinue: return GameEndReason::Discontinue;
    case LevelEndReason::Fail: return GameEndReason::Fail;
    }
    throw Engine::ArgumentOutOfRangeError("unknown level-end reason " + std::to_string(static_cast<int>(reason)));
}

// Two enums share this name; the leading :: in the parameter and cases picks the runtime one, and
// the result is the analytics one.
Analytics::LevelPlayStatus ToStatus(::Client::Runtime::LevelPlayStatus status) {
    switch (status) {
    case ::Client::Runtime::LevelPlayStatus::New: return Analytics::LevelPlayStatus::New;
    case ::Client::Runtime::LevelPlayStatus::Continue: return Analytics::LevelPlayStatus::Continue;
    case ::Client::Runtime::LevelPlayStatus::Restart: return Analytics::LevelPlayStatus::Restart;
    }
    throw Engine::ArgumentOutOfRangeError("unknown level play status " + std::to_string(static_cast<int>(status)));
}

} // namespace

void LevelEndAnalytics::SendGameEnd(LevelEndReason reason) {
    if (!m_gameEnd) throw Engine::NullReferenceError("The game-end analytics command is not bound.");
    m_gameEnd->Execute(ToReason(reason));
}

void LevelEndAnalytics::SendGameStart(::Client::Runtime::LevelPlayStatus status, const std::string& source) {
    // Tested before ToStatus runs, so a missing command is reported even when the status is
    // invalid too.
    if (!m_gameStart) throw Engine::NullReferenceError("The game-start analytics command is not bound.");
    m_gameStart->Execute({ToStatus(status), source});
}

void LevelEndAnalytics::Bind(Engine::DiContainer& container, Engine::Ref<GameFieldView> field) {
    container.Bind<SendGameEndAnalyticsEventCommand>()
        .FromMethod([field](Engine::DiContainer& scene) {
            // With no generic sender bound, a default-constructed one is used, so the game-end
            // command always receives a sender object.
            auto sender = scene.TryResolve<SendGenericAnalyticsEventCommand>();
            if (!sender) sender = std::make_shared<SendGenericAnalyticsEventCommand>();
            return std::make_shared<SendGameEndAnalyticsEventCommand>(std::move(sender),
                                                                      SendGameEndAnalyticsEventCommand::Sources::Resolve(scene, field));
        })
        .AsSingle();
    container.Bind<ILevelEndAnalytics>()
        .FromMethod([](Engine::DiContainer& scene) {
            // The game-end command is required here, but the game-start one may be null: the
            // object is still created and SendGameEnd keeps working.
            return std::make_shared<LevelEndAnalytics>(scene.Resolve<SendGameEndAnalyticsEventCommand>(),
                                                       scene.TryResolve<SendGameStartAnalyticsCommand>());
        })
        .AsSingle();
}

} // namespace Client::Runtime::Analytics
