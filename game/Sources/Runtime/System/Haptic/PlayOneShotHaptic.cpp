/*
 * Plays one haptics row at once, or wraps that play in an action node for a behavior tree. The
 * node looks up its row through the provider and passes the result to Execute, where an empty one
 * does nothing.
 */
#include "game/Sources/Runtime/System/Haptic/DefaultHapticClipsLibrary.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/Haptic/HapticService.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"

namespace Client::Runtime::Haptic {

void PlayOneShotHaptic::Execute(std::optional<HapticConfig::HapticEntry> data) {
    if (!data) return;
    try {
        // Fetched inside the try, so a standard exception raised here is logged like a failed
        // play.
        HapticService& service = HapticService::Instance().Value();
        service.Stop();
        // The preset -1 means none. A row with no clip and preset -1 goes to PlayConstant even
        // when its amplitude or duration is 0, unlike in OneShotHapticEffect.
        if (data->Clip != DefaultHapticClipsLibrary::Clip::None)
            service.PlayClip(data->Clip, data->FallbackHapticPreset);
        else if (data->FallbackHapticPreset == -1)
            service.PlayConstant(data->Amplitude, 0.0f, data->Duration);
        else
            service.PlayPreset(data->FallbackHapticPreset);
    } catch (const std::exception& error) {
        ::Engine::Log::Error("Playing haptic failed: {}", error.what());
        ::Engine::Log::Exception(error);
    }
}

::BehaviorTree::NodePtr PlayOneShotHaptic::PlayAsNode(std::shared_ptr<PlayOneShotHaptic> command,
                                                      std::shared_ptr<HapticsConfigurationProvider> provider,
                                                      HapticConfig::EntryType type) {
    // Checked while the tree is being built, so a missing object shows up there and not when the
    // node runs.
    if (!command) throw ::Engine::ArgumentNullError("PlayOneShotHaptic::PlayAsNode: no command.");
    if (!provider) throw ::Engine::ArgumentNullError("PlayOneShotHaptic::PlayAsNode: no configuration provider.");
    // The lambda shares ownership of both objects, which keeps them alive as long as the node.
    return std::make_shared<::BehaviorTree::ActionNode>(
        [command = std::move(command), provider = std::move(provider), type] { command->Execute(provider->FirstEntry(type)); });
}

} // namespace Client::Runtime::Haptic
