/*
 * Builds a tree node that copies the in-memory switches into the store when it runs, not when it
 * is built.
 */
#include "game/Sources/Runtime/System/Audio/SettingsStateExtensions.h"

#include "engine/App/Runtime.h"
#include "engine/Storage/ISettingsStore.h"
#include "engine/Core/Errors.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime::SettingsStateExtensions {

::BehaviorTree::NodePtr SaveSettings(std::shared_ptr<SettingsState> settingsState) {
    if (!settingsState) throw ::Engine::ArgumentNullError("SaveSettings: the settings state is null.");
    // The lambda co-owns the state and reads it at run time, so a toggle made after the node was
    // built is still saved.
    return std::make_shared<::BehaviorTree::ActionNode>([state = std::move(settingsState)] {
        ::Engine::ISettingsStore& settings = ::Engine::Runtime::Current().Settings();
        settings.SetInt(SettingsState::EnableAudioKey, state->EnableAudio() ? 1 : 0);
        settings.SetInt(SettingsState::EnableMusicKey, state->EnableMusic() ? 1 : 0);
        settings.Save();
    });
}

} // namespace Client::Runtime::SettingsStateExtensions
