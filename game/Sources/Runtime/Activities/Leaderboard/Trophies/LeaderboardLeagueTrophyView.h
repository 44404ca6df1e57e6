#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"

namespace Client::Runtime {

// One trophy of the league popup's top panel: the marked look of the running league, the
// plain look of the others, and which league of the set it shows.
class LeaderboardLeagueTrophyView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_currentTrophy;
    Engine::Ref<Engine::GameObject> m_notCurrentTrophy;
    Engine::Ref<Engine::Image> m_currentTrophyImage;
    Engine::Ref<Engine::Image> m_notCurrentTrophyImage;
    int m_index = 0;

    const Engine::Ref<Engine::GameObject>& CurrentTrophy() const noexcept { return m_currentTrophy; }
    const Engine::Ref<Engine::GameObject>& NotCurrentTrophy() const noexcept { return m_notCurrentTrophy; }
    const Engine::Ref<Engine::Image>& CurrentTrophyImage() const noexcept { return m_currentTrophyImage; }
    const Engine::Ref<Engine::Image>& NotCurrentTrophyImage() const noexcept { return m_notCurrentTrophyImage; }
    int Index() const noexcept { return m_index; }
    void SetIndex(int index) noexcept { m_index = index; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LeaderboardLeagueTrophyView>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_currentTrophy);
        map.Remap(m_notCurrentTrophy);
        map.Remap(m_currentTrophyImage);
        map.Remap(m_notCurrentTrophyImage);
    }
};

} // namespace Client::Runtime
