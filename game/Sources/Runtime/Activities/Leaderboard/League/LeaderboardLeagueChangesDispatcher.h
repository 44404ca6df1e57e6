#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardSaveFile.h"

namespace Client::Runtime {

// Writes the shared table to "saved_leaderboard" on every pause event (pausing and resuming)
// and at quit, changed or not. On Awake it moves to the root and survives scene unloads.
class LeaderboardLeagueChangesDispatcher final : public Engine::Behaviour {
public:
    std::shared_ptr<LeaderboardSave> m_leaderboardSave;
    std::shared_ptr<LeaderboardSaveFile> m_leaderboardSaveFile;

    void Inject(Engine::DiContainer& container) override;
    void Save();

protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

} // namespace Client::Runtime
