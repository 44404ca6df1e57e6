#pragma once

#include <memory>

#include "engine/Core/Event.h"
#include "engine/Render/Sprite.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/Commands/NoResponseComponentCommand.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

class LeaderboardLeagueItemView;
class LeaderboardLeagueScrollingState;
class LeaderboardSave;
class LeaguesConfigurationProvider;
class PlayerProfile;

// The zone label on the player's row, once per entry into a zone. The place (LeaguePlace)
// against the active league:
// - within LeagueTopPlaces: the promotion text and the top arrow, the band Promotion, m_show
//   played unless the league is its set's last; already Promotion: nothing (unless the place
//   is also in the demotion zone, then as below);
// - above LeagueSize - LeagueBottomPlaces: the band None;
// - else the demotion text and the bottom arrow, the band Demotion, m_show played unless the
//   league is its set's first; already Demotion: nothing.
// Without a place (no league, no set, no player's row: logged by LeaguePlace) nothing changes.
// Every move of the list hides m_tooltip. Waking without m_text or m_tooltip is an
// AssertionError.
class ShowLeagueLeaderboardPlayerItemLabelCommand final : public Commands::Engine::NoResponseComponentCommand<int> {
public:
    static constexpr const char* PromotionFormat = "Promotion Zone (Top {0} players)";
    static constexpr const char* DemotionFormat = "Demotion Zone (Bottom {0} players)";

    Engine::Ref<LeaderboardLeagueItemView> m_leaderboardLeagueItemView;
    Engine::Ref<Engine::TextLabel> m_text;
    Engine::Ref<Effects::Effect<>> m_show;
    Engine::Ref<Engine::Image> m_arrow;
    std::shared_ptr<Engine::Sprite> m_topArrow;
    std::shared_ptr<Engine::Sprite> m_bottomArrow;
    Engine::Ref<Engine::GameObject> m_tooltip;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::shared_ptr<LeaderboardSave> m_leaderboardSave;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    Engine::Ref<LeaderboardLeagueScrollingState> m_leaderboardLeagueScrollingState;

    void Inject(Engine::DiContainer& container) override;
    void Execute(int targetPosition) override;
    void OnChanged(bool value);

    std::shared_ptr<Engine::Component> Clone() const override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override { m_scrolled.reset(); }

private:
    std::shared_ptr<Engine::Connection> m_scrolled; // shared so that the component copies; a copy subscribes anew
};

} // namespace Client::Runtime
