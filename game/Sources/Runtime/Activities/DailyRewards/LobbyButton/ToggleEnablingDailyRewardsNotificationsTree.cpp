/*
 * Handles a press on the reminder checkbox: it either flips the stored flag or, when push messages
 * aren't permitted, shows the warning panel. The interaction event follows in both cases, because
 * the choice is made inside the first step and doesn't fail the sequence.
 */
#include "game/Sources/Runtime/Activities/DailyRewards/LobbyButton/ToggleEnablingDailyRewardsNotificationsTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Analytics/AnalyticsNodes.h"
#include "game/Sources/Runtime/System/SDK/SVSDKBT.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

void ToggleEnablingDailyRewardsNotificationsTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
}

BehaviorTree::NodePtr ToggleEnablingDailyRewardsNotificationsTree::Build() {
    using Status = SVSDKBT::PushNotifications::PermissionStatus;
    const auto permission = SVSDKBT::PushNotifications::PermissionStatusProperty();
    // This is the profile's own record held by shared pointer, so the flip below changes the
    // profile's flag directly.
    const std::shared_ptr<DailyRewardsData> data = Engine::Deref(m_playerProfile, "m_playerProfile").DailyRewards();
    Engine::Deref(data, "DailyRewards");
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([permission, data, check = m_checkmarkObject, panel = m_notificationsWarningPanel, appear = m_appearEffect] {
            const Status status = permission->Value();
            if (status == Status::NotDetermined || status == Status::Denied) {
                Engine::Deref(panel, "m_notificationsWarningPanel").SetActive(true);
                if (appear) {
                    // A second press during the animation finishes the current run first, so the
                    // effect starts again from its end state and not from halfway.
                    if (appear->IsPlaying()) appear->Complete();
                    appear->Play();
                }
                // Leaves only this step, with the flag and the checkmark untouched.
                return;
            }
            data->IsNotificationsEnabled = !data->IsNotificationsEnabled;
            // The checkmark is set from the stored flag and not toggled by itself, so the two
            // agree after each flip: false becomes true and the mark goes on.
            TreeNodes::SetActive(check, data->IsNotificationsEnabled);
        }),
        AnalyticsNodes::ScreenInteraction(m_sendScreenInteractionAnalyticsEventCommand, ScreenName, ScreenElement),
    });
}

} // namespace Client::Runtime
