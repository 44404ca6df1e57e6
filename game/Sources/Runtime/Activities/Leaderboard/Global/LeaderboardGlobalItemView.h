#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"

namespace Client::Runtime {

class InitGlobalLeaderboardItemCommand;

// One row of the global ranking's list; the list writes GlobalLeaderboardPlayerModel after
// filling it.
class LeaderboardGlobalItemView final : public Engine::Behaviour {
public:
    Engine::Ref<::Client::Runtime::InitGlobalLeaderboardItemCommand> m_initGlobalLeaderboardItemCommand;
    Engine::Ref<Engine::TextLabel> m_levelText;
    Engine::Ref<Engine::TextLabel> m_positionText;
    std::shared_ptr<::Client::Runtime::GlobalLeaderboardPlayerModel> GlobalLeaderboardPlayerModel;

    const Engine::Ref<::Client::Runtime::InitGlobalLeaderboardItemCommand>&
    InitGlobalLeaderboardItemCommand() const noexcept {
        return m_initGlobalLeaderboardItemCommand;
    }
    const Engine::Ref<Engine::TextLabel>& LevelText() const noexcept { return m_levelText; }
    const Engine::Ref<Engine::TextLabel>& PositionText() const noexcept { return m_positionText; }

    // Fills the row by its init command and keeps `row` (a null row changes nothing).
    void Fill(const std::shared_ptr<::Client::Runtime::GlobalLeaderboardPlayerModel>& row);

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
