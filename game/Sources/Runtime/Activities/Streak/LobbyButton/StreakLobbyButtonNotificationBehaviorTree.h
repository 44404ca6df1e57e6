#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The streak button's badge, for ever, every tick: the number of reached milestones waiting to
// be claimed; else "!" once the streak is past its end (UTC) and not finished; else off. The
// streak is read anew at every check; the profile is resolved from the scene unless set.
class StreakLobbyButtonNotificationBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* EndedText = "!";

    Engine::Ref<Engine::GameObject> m_notificationObject;
    Engine::Ref<Engine::TextLabel> m_notificationText;
    std::shared_ptr<PlayerProfile> m_playerProfile;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<StreakLobbyButtonNotificationBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        map.Remap(m_notificationObject);
        map.Remap(m_notificationText);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
