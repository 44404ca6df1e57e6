#pragma once

#include <chrono>
#include <memory>

#include "engine/Scenes/Behaviour.h"

namespace Client::Runtime {

class PlayerProfile;
class SavePlayerProfileCommand;

// Saves the profile when the application is paused, resumed and closed. On Awake it moves to
// the root and survives scene changes. At quit it saves with SaveForQuit: at most the write
// under way and the quit's own text are written (nothing when the file holds the profile
// already), waited for at most QuitWait (what is left is logged).
class PlayerProfileChangesDispatcher final : public Engine::Behaviour {
public:
    static constexpr std::chrono::milliseconds QuitWait{2000};

    void Inject(Engine::DiContainer& container) override;

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Save();

    std::shared_ptr<PlayerProfile> m_profile;
    std::shared_ptr<SavePlayerProfileCommand> m_save;
};

} // namespace Client::Runtime
