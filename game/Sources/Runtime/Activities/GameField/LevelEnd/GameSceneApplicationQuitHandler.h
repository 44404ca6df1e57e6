#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldView.h"
#include "game/Sources/Runtime/Activities/GameField/Playback/ShowFieldChangesCommand.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"
#include "game/Sources/Runtime/System/Interfaces/LevelQuitHandler.h"

namespace Client::Runtime {

// Reports an interrupted and a resumed level, while its object is active (the start-up
// activates it, the win sequence deactivates it). Nothing on a full board (the game-over
// popup is up) or with every target met; otherwise focus lost sends Game_End Discontinue
// and focus regained Game_Start Continue "Game_resume".
class GameSceneApplicationQuitHandler final : public LevelQuitHandler {
public:
    Engine::Ref<GameFieldView> m_gameFieldView;
    Engine::Ref<ShowFieldChangesCommand> m_showFieldChangesCommand; // the counters and the level
    std::shared_ptr<ILevelEndAnalytics> m_analytics;

    void OnApplicationFocus(bool focused) override;
    void Inject(Engine::DiContainer& container) override {
        if (!m_analytics) m_analytics = container.TryResolve<ILevelEndAnalytics>();
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<GameSceneApplicationQuitHandler>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_gameFieldView);
        map.Remap(m_showFieldChangesCommand);
    }
};

} // namespace Client::Runtime
