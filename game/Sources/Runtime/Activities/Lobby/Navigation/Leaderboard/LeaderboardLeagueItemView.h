#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/Features/LeaderboardSave.h"

namespace Client::Runtime {

// One row of the league leaderboard, the least of the league screen's row until that screen
// is built: Fill keeps the row's player and writes its position and score.
class LeaderboardLeagueItemView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::TextLabel> m_positionText;
    Engine::Ref<Engine::TextLabel> m_scoreText;

    void Fill(const LeagueLeaderboardPlayerModel& model) {
        m_model = model;
        if (m_positionText) m_positionText->SetText(std::to_string(model.Position));
        if (m_scoreText) m_scoreText->SetText(std::to_string(model.Score));
    }
    const LeagueLeaderboardPlayerModel& Model() const noexcept { return m_model; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LeaderboardLeagueItemView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_positionText);
        map.Remap(m_scoreText);
    }

private:
    LeagueLeaderboardPlayerModel m_model;
};

} // namespace Client::Runtime
