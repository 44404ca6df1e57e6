#pragma once

#include <memory>

#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/effects/Core/EffectEntries.h"

namespace Client::Runtime {

class HapticsConfigurationProvider;
class PlayerProfile;
namespace Analytics {
class SendScreenInteractionAnalyticsEventCommand;
}
namespace Haptic {
class PlayOneShotHaptic;
}

// The reminder checkbox's tap, a Sequence:
// 1. push permission NotDetermined or Denied (read when the step runs): the warning popup on,
//    its appear effect completed when still playing and played again; the flag is kept;
//    otherwise IsNotificationsEnabled inverted and the checkmark on exactly when it is true;
// 2. the first haptic of type SetDCEnableNotification (none: nothing);
// 3. "Screen_Interaction" "Calendar" "NotificationsCheckbox" DailyChallenge.
// The profile, the commands and the haptics table are resolved from the scene unless set.
class ToggleEnablingDailyChallengeNotificationsTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* Element = "NotificationsCheckbox";

    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<Analytics::SendScreenInteractionAnalyticsEventCommand> m_sendScreenInteractionAnalyticsEventCommand;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;
    Engine::Ref<Engine::GameObject> m_checkmarkObject;
    Engine::Ref<Engine::GameObject> m_notificationsWarningPopup;
    Effects::EffectRef m_appearEffect;

    ToggleEnablingDailyChallengeNotificationsTree() { m_disableCache = true; }

    std::shared_ptr<Engine::Component> Clone() const override {
        return std::make_shared<ToggleEnablingDailyChallengeNotificationsTree>(*this);
    }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
