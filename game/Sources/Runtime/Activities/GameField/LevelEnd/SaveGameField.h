#pragma once

#include <memory>

#include "engine/Di/DiContainer.h"
#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/System/Interfaces/LevelEndServices.h"

namespace Client::Runtime {

// Writes the level in progress when the application is paused, and when it quits (a desktop
// window closes without a pause first). Resuming does nothing; a failed save is logged.
class SaveGameField final : public Engine::Behaviour {
public:
    std::shared_ptr<ILevelFileCommands> m_saveGameStateCommand;

    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void Inject(Engine::DiContainer& container) override {
        if (!m_saveGameStateCommand) m_saveGameStateCommand = container.TryResolve<ILevelFileCommands>();
    }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<SaveGameField>(*this); }

private:
    void Save();
};

} // namespace Client::Runtime
