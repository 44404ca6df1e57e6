#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class PlayerProfile;

// A countdown drawn into a timer view and its text from the profile's daily-rewards record;
// built afresh at every run. The profile is resolved from the scene unless set.
class DailyRewardTimerTree : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_timerView;
    Engine::Ref<Engine::TextLabel> m_timerText;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    DailyRewardTimerTree() { m_disableCache = true; }

    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_timerView);
        map.Remap(m_timerText);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
};

} // namespace Client::Runtime
