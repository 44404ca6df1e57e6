/*
 * Keeps the rewards for the first three places as three named references, leaving the choice
 * between them to the calling code. There is no entry for a lower place, so that code has to
 * handle such a result itself.
 */
#pragma once

#include <memory>

#include "engine/Scenes/Behaviour.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"

namespace Client::Runtime {

// The win overlay's place rewards; the result screen shows the one of the player's place.
class RaceWinOverlayView final : public Engine::Behaviour {
public:
    Engine::Ref<Engine::GameObject> m_firstPlaceReward;
    Engine::Ref<Engine::GameObject> m_secondPlaceReward;
    Engine::Ref<Engine::GameObject> m_thirdPlaceReward;

    const Engine::Ref<Engine::GameObject>& FirstPlaceReward() const noexcept { return m_firstPlaceReward; }
    const Engine::Ref<Engine::GameObject>& SecondPlaceReward() const noexcept { return m_secondPlaceReward; }
    const Engine::Ref<Engine::GameObject>& ThirdPlaceReward() const noexcept { return m_thirdPlaceReward; }

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<RaceWinOverlayView>(*this); }
    // Runs on the clone, whose references still name the source overlay's rewards until they pass
    // through the map.
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_firstPlaceReward);
        map.Remap(m_secondPlaceReward);
        map.Remap(m_thirdPlaceReward);
    }
};

} // namespace Client::Runtime
