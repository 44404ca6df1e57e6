#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Activities/Streak/StreakService.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The completion of a completed path, with the active configuration's title taken at build:
// "You have successfully completed <color=#F36F0D>" + title + "</color> event!", the overlay on,
// a frame, the event finished (`FinishStreakAsNode`).
class ShowCompleteStreakBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<StreaksConfigurationProvider> m_streaksConfigurationProvider;
    std::shared_ptr<StreakService> m_streakService;
    Engine::Ref<Engine::GameObject> m_completeStreakOverlay;
    Engine::Ref<Engine::TextLabel> m_title;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<ShowCompleteStreakBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_completeStreakOverlay);
        map.Remap(m_title);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
