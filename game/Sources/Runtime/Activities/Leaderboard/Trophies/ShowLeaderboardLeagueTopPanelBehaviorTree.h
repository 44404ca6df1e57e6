#pragma once

#include <memory>
#include <vector>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Activities/Leaderboard/League/LeaderboardLeaguePopupView.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyCollection.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyView.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class LeaguesConfigurationProvider;
class PlayerProfile;

// The league popup's top panel, over the running league and its set as they are when built:
// 1. the popup's title := the league's LeagueName;
// 2. trophy view i shows the set's league i (Index := i): shown, the marked look exactly for
//    the running league, the plain one otherwise, both images that league's trophy;
// 3. m_titleBg := m_titleBgSprites[k], k the running league's index in the set read when the
//    step runs.
// A league missing from the configuration leaves the title, a view past the set's leagues is
// hidden, a league without a trophy gets empty images, an index without a background leaves
// it (each warned).
class ShowLeaderboardLeagueTopPanelBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<LeaguesConfigurationProvider> m_leaguesConfigurationProvider;
    std::vector<Engine::Ref<LeaderboardLeagueTrophyView>> m_leaderboardLeagueTrophyViews;
    std::shared_ptr<LeaderboardLeagueTrophyCollection> m_leaderboardLeagueTrophyCollection;
    Engine::Ref<Engine::Image> m_titleBg;
    std::vector<std::shared_ptr<Engine::Sprite>> m_titleBgSprites;
    Engine::Ref<LeaderboardLeaguePopupView> m_leaderboardLeaguePopupView;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ShowLeaderboardLeagueTopPanelBehaviorTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
