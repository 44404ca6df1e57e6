#pragma once

#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/TextGraphic.h"

namespace Client::Runtime {

// One reward slot of the league's reward panel: its icon and its amount.
class LeaderboardLeagueRewardItemView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::Image> m_icon;
    Engine::Ref<Engine::TextLabel> m_count;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LeaderboardLeagueRewardItemView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_icon);
        map.Remap(m_count);
    }
};

// The panel that pays a league's place reward: its root, trophy, title and slots in order.
class LeaderboardLeagueRewardPanelView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_content;
    Engine::Ref<Engine::Image> m_trophyIcon;
    Engine::Ref<Engine::TextLabel> m_title;
    std::vector<Engine::Ref<LeaderboardLeagueRewardItemView>> m_rewardViews;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LeaderboardLeagueRewardPanelView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_content);
        map.Remap(m_trophyIcon);
        map.Remap(m_title);
        for (auto& view : m_rewardViews) map.Remap(view);
    }
};

} // namespace Client::Runtime
