#pragma once

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The warning panel's button: with the push permission Denied (read when it runs) the system's
// notification settings are opened and the panel hidden; otherwise the permission is asked
// for, the answer not waited for, and the panel stays.
class CheckApplicationNotificationPermissionsTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<Engine::GameObject> m_notificationsWarningPanel;

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<CheckApplicationNotificationPermissionsTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_notificationsWarningPanel);
    }

protected:
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
