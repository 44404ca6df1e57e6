#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

class PlayerProfile;
namespace Analytics {
class SendScreenInteractionAnalyticsEventCommand;
}

// The popup's reminder checkbox, a Sequence:
// 1. push permission NotDetermined or Denied (read when the step runs): the warning panel on,
//    its appear effect completed when still playing and played again, the flag kept;
//    otherwise IsNotificationsEnabled inverted and the checkmark on exactly when it is true;
// 2. Screen_Interaction "Daily_Rewards" "NotificationsCheckbox" (the current game mode).
// The profile and the sender are resolved from the scene unless set.
class ToggleEnablingDailyRewardsNotificationsTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* ScreenName = "Daily_Rewards";
    static constexpr const char* ScreenElement = "NotificationsCheckbox";

    Engine::Ref<Engine::GameObject> m_checkmarkObject;
    Engine::Ref<Engine::GameObject> m_notificationsWarningPanel;
    Effects::EffectRef m_appearEffect;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;

    ToggleEnablingDailyRewardsNotificationsTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ToggleEnablingDailyRewardsNotificationsTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_checkmarkObject);
        map.Remap(m_notificationsWarningPanel);
        map.Remap(m_appearEffect);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
