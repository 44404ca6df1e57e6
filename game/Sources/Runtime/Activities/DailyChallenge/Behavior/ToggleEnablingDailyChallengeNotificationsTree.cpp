/*
 * Builds the sequence behind the reminder checkbox: flip the flag or warn, then the haptic, then
 * the analytics event. Build fetches the permission and flag properties once, and the first step
 * reads their values when it runs, so a permission changed between building and running is
 * respected. The profile is required, while the haptic parts may be absent.
 */
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/ToggleEnablingDailyChallengeNotificationsTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/DailyChallenge/Behavior/CalendarInteraction.h"
#include "game/Sources/Runtime/Configuration/DailyChallengeExtensions.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/SDK/SVSDKBT.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/effects/Core/Effect.h"

namespace Client::Runtime {

void ToggleEnablingDailyChallengeNotificationsTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_checkmarkObject);
    map.Remap(m_notificationsWarningPopup);
    map.Remap(m_appearEffect);
}

void ToggleEnablingDailyChallengeNotificationsTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_playerProfile, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
}

BehaviorTree::NodePtr ToggleEnablingDailyChallengeNotificationsTree::Build() {
    using Status = SVSDKBT::PushNotifications::PermissionStatus;
    const auto permission = SVSDKBT::PushNotifications::PermissionStatusProperty();
    const auto enabled = DailyChallengeExtensions::IsNotificationsEnabled(Engine::Deref(m_playerProfile, "m_playerProfile").DailyChallengeData());
    // An action that does nothing holds the haptic's place, so the sequence keeps its three steps
    // when the command or its configuration is absent.
    BehaviorTree::NodePtr haptic = TreeNodes::Action([] {});
    if (m_playOneShotHaptic && m_hapticsConfigurationProvider)
        haptic = Haptic::PlayOneShotHaptic::PlayAsNode(m_playOneShotHaptic, m_hapticsConfigurationProvider,
                                                       Haptic::HapticConfig::EntryType::SetDCEnableNotification);
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        TreeNodes::Action([permission, enabled, check = m_checkmarkObject, popup = m_notificationsWarningPopup, appear = m_appearEffect] {
            const Status status = permission->Value();
            if (status == Status::NotDetermined || status == Status::Denied) {
                Engine::Deref(popup, "m_notificationsWarningPopup").SetActive(true);
                Effects::Effect<>& effect = Engine::Deref(appear, "m_appearEffect");
                // A second tap during the animation first brings it to its end, so that Play
                // starts it from a finished state.
                if (effect.IsPlaying()) effect.Complete();
                effect.Play();
                // Leaves only this lambda, before the flag and the checkmark are touched; the
                // steps after it are not part of the return.
                return;
            }
            enabled->SetValue(!enabled->Value());
            // Reads the property again after the write, so the checkmark follows the stored value:
            // false becomes true and the mark goes on.
            Engine::Deref(check, "m_checkmarkObject").SetActive(enabled->Value());
        }),
        std::move(haptic),
        CalendarInteraction::Send(m_sendScreenInteractionAnalyticsEventCommand, Element),
    });
}

} // namespace Client::Runtime
