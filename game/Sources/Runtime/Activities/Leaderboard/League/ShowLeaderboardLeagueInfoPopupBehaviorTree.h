#pragma once

#include <memory>
#include <string>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LeaguesConfigurationProvider;
class PlayerProfile;

// The league's info popup: Screen_Interaction "League" / "ShowInfo", the text with
// LeagueTopPlaces × 100 / LeagueSize of the active league (whole percent, fixed when built;
// a size of 0 shows 0, logged), then m_infoObject shown. Waking without m_infoObject or
// m_leagueInfoTopPlacesText is an AssertionError.
class ShowLeaderboardLeagueInfoPopupBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* TopPlacesFormat = "Be among the top {0}% of players to advance to the next league";

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand>
        m_sendScreenInteractionAnalyticsEventCommand;
    Engine::Ref<Engine::GameObject> m_infoObject;
    Engine::Ref<Engine::TextLabel> m_leagueInfoTopPlacesText;

    // The text for a league of `size` places of which `topPlaces` promote.
    static std::string Text(int topPlaces, int size);

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowLeaderboardLeagueInfoPopupBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_infoObject);
        map.Remap(m_leagueInfoTopPlacesText);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    void Awake() override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
