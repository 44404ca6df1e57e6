/*
 * Builds the sequence that flips the stored haptics setting, reports the change, plays a vibration
 * and refreshes the popup. The old value is read once in Build, and both the reported words and
 * the value to save come from it, so they cannot disagree. That also ties a tree to a single flip,
 * which is why the constructor turns caching off: a reused tree would save the same value again.
 */
#include "game/Sources/Runtime/System/Haptic/ToggleHapticBehaviorTree.h"

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Storage/ISettingsStore.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime::Haptic {

void ToggleHapticBehaviorTree::Inject(::Engine::DiContainer& container) {
    if (!m_sendScreenInteractionAnalyticsEventCommand)
        m_sendScreenInteractionAnalyticsEventCommand = container.Resolve<Analytics::ISendScreenInteractionAnalyticsEventCommand>();
    if (!m_playOneShotHaptic) m_playOneShotHaptic = container.Resolve<PlayOneShotHaptic>();
    if (!m_hapticsConfigurationProvider) m_hapticsConfigurationProvider = container.Resolve<HapticsConfigurationProvider>();
}

::BehaviorTree::NodePtr ToggleHapticBehaviorTree::Build() {
    // Tested before the setting is read, so an incomplete object throws without having built any
    // step.
    if (!m_sendScreenInteractionAnalyticsEventCommand || !m_playOneShotHaptic || !m_hapticsConfigurationProvider)
        throw ::Engine::MissingObjectError("ToggleHapticBehaviorTree: a command or the configuration provider is missing.");
    const int stored = ::Engine::Runtime::Current().Settings().GetInt(HapticService::HapticEnabledKey, 1);
    // Any non-zero value counts as on. A stored 1 reports on to off and saves 0; the next build
    // reads that 0, reports off to on and saves 1.
    const bool wasOn = stored != 0;
    Analytics::ScreenInteractionEventData data;
    data.ScreenElement = "haptics";
    data.ScreenName = "Settings";
    data.AdditionalPayload = {{"from", wasOn ? "on" : "off"}, {"to", wasOn ? "off" : "on"}};
    ::BehaviorTree::NodeList steps{
        std::make_shared<::BehaviorTree::ActionNode>(
            [command = m_sendScreenInteractionAnalyticsEventCommand, data] { command->Execute(data); }),
        ::BehaviorTree::Engine::EngineBT::SettingsStoreBT::SaveAsNode(std::string(HapticService::HapticEnabledKey), wasOn ? 0 : 1),
        PlayOneShotHaptic::PlayAsNode(m_playOneShotHaptic, m_hapticsConfigurationProvider,
                                      HapticConfig::EntryType::HapticSettingEnable),
    };
    // Execute is called during the build, and the node it returns becomes the last step, placed
    // after the save so that the refresh comes once the new value is stored.
    if (::BehaviorTree::Engine::ComponentBehaviorTree<>* refresh = m_initSettingsPopupBehaviorTree.Get())
        steps.push_back(refresh->Execute());
    return std::make_shared<::BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime::Haptic
