/*
 * Builds the step sequence for one position of a settings switch. Inject fills in the dependencies
 * that are missing, Build checks them and chains the steps, and the derived classes supply only
 * the element name and the setter. The payload and target position are fixed at build, so changing
 * `m_setEnabled` later has no effect on a tree already built.
 */
#include "game/Sources/Runtime/System/Audio/AudioSwitchBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/Audio/SettingsStateExtensions.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime {

void AudioSwitchBehaviorTree::Inject(::Engine::DiContainer& container) {
    if (!m_settingsState) m_settingsState = container.Resolve<SettingsState>();
    if (!m_sendScreenInteractionAnalyticsEventCommand)
        m_sendScreenInteractionAnalyticsEventCommand = container.Resolve<Analytics::ISendScreenInteractionAnalyticsEventCommand>();
}

::BehaviorTree::NodePtr AudioSwitchBehaviorTree::Build() {
    if (!m_settingsState) throw ::Engine::MissingObjectError("The audio switch has no settings state.");
    if (!m_sendScreenInteractionAnalyticsEventCommand)
        throw ::Engine::MissingObjectError("The audio switch has no screen-interaction command.");
    Analytics::ScreenInteractionEventData data;
    data.ScreenElement = ScreenElement();
    data.ScreenName = "Settings";
    // "from" is the opposite of the target and is not read from the state: the music switch with
    // `m_setEnabled` true reports element "bgm", "off" to "on".
    data.AdditionalPayload = {{"from", m_setEnabled ? "off" : "on"}, {"to", m_setEnabled ? "on" : "off"}};
    const std::shared_ptr<SettingsState> state = m_settingsState;
    const bool enabled = m_setEnabled;
    ::BehaviorTree::NodeList steps{
        std::make_shared<::BehaviorTree::ActionNode>(
            [command = m_sendScreenInteractionAnalyticsEventCommand, data] { command->Execute(data); }),
        std::make_shared<::BehaviorTree::ActionNode>(
            [self = ::Engine::Ref<AudioSwitchBehaviorTree>(this), state, enabled] { self->SetSwitch(*state, enabled); }),
    };
    // The reference is tested at build, so a refresh tree assigned later is not picked up. Its
    // node goes after the setter step, so the refresh runs with the new value already in the
    // state.
    if (::BehaviorTree::Engine::ComponentBehaviorTree<>* refresh = m_initSettingsPopupBehaviorTree.Get())
        steps.push_back(refresh->Execute());
    // Placed last because it saves from the same state object that the setter step changed;
    // earlier it would store the old value.
    steps.push_back(SettingsStateExtensions::SaveSettings(state));
    return std::make_shared<::BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
