#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The chapter arrows for the player's chapter c (fixed at build): with at most one chapter
// both off; else the next one on while c is below the last chapter (checked when the node
// runs) and the previous one on when c > 0 (at c = 0 it is left as it is). The chapter set and
// the profile are injected unless set.
class InitChapterButtonsBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_previousButton;
    Engine::Ref<Engine::GameObject> m_nextButton;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<InitChapterButtonsBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_previousButton);
        map.Remap(m_nextButton);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
