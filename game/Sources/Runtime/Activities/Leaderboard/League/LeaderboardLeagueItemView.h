#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class InitLeagueLeaderboardItemCommand;
class ShowLeagueLeaderboardPlayerItemLabelCommand;

// One row of the league list (the row template, its copies, the top panel's rows and the
// pinned copies). The popup writes LeagueLeaderboardPlayerModel after filling the row.
class LeaderboardLeagueItemView final : public Engine::Behaviour {
public:
    Engine::Ref<::Client::Runtime::InitLeagueLeaderboardItemCommand> m_initLeagueLeaderboardItemCommand;
    Engine::Ref<::Client::Runtime::ShowLeagueLeaderboardPlayerItemLabelCommand>
        m_showLeagueLeaderboardPlayerItemLabelCommand;
    Engine::Ref<Engine::TextLabel> m_scoreText;
    Engine::Ref<Engine::TextLabel> m_positionText;
    Engine::Ref<Effects::Effect<>> m_highlight;
    // The row shown; the shared table's own row object where the popup took it from there.
    std::shared_ptr<::Client::Runtime::LeagueLeaderboardPlayerModel> LeagueLeaderboardPlayerModel;

    const Engine::Ref<::Client::Runtime::InitLeagueLeaderboardItemCommand>&
    InitLeagueLeaderboardItemCommand() const noexcept {
        return m_initLeagueLeaderboardItemCommand;
    }
    const Engine::Ref<::Client::Runtime::ShowLeagueLeaderboardPlayerItemLabelCommand>&
    ShowLeagueLeaderboardPlayerItemLabelCommand() const noexcept {
        return m_showLeagueLeaderboardPlayerItemLabelCommand;
    }
    const Engine::Ref<Engine::TextLabel>& ScoreText() const noexcept { return m_scoreText; }
    const Engine::Ref<Engine::TextLabel>& PositionText() const noexcept { return m_positionText; }
    const Engine::Ref<Effects::Effect<>>& Highlight() const noexcept { return m_highlight; }

    // Fills the row by its init command (without one, the position and score texts) and
    // keeps `row` as its model. A null row changes nothing.
    void Fill(const std::shared_ptr<::Client::Runtime::LeagueLeaderboardPlayerModel>& row);
    // The model's values (defaults without a model).
    ::Client::Runtime::LeagueLeaderboardPlayerModel Model() const {
        return LeagueLeaderboardPlayerModel ? *LeagueLeaderboardPlayerModel
                                            : ::Client::Runtime::LeagueLeaderboardPlayerModel{};
    }

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;
};

} // namespace Client::Runtime
