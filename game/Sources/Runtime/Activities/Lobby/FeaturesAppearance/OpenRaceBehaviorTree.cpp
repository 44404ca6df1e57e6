/*
 * Opens the race from the lobby as one sequence of steps: the analytics event, the tap effect, the
 * scene load and then the change of sound. Build only passes the component's fields to the static
 * Open, so a caller without this component gets the same sequence from its own collaborators.
 */
#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/OpenRaceBehaviorTree.h"

#include <optional>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Scenes/OpenScenes.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"

namespace Client::Runtime {

// The loader is dereferenced while the steps are being made, not when they run, so it has to be
// set by the time of this call. The other three may be unset, and each is tested before use.
BehaviorTree::NodePtr OpenRaceBehaviorTree::Open(const std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader>& loader,
                                                 std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> send,
                                                 Engine::Ref<PlayOneShotEffect> player, Engine::Ref<Effects::Effect<>> tap) {
    BehaviorTree::NodeList steps{
        TreeNodes::Action([send = std::move(send)] {
            if (send) SendLevelAnalytics([&] { send->Execute({"OpenRace", "Lobby", std::nullopt, {}}); });
        }),
        TreeNodes::Action([tap = std::move(tap)] {
            if (tap) tap->Play();
        }),
        OpenScenes::LoadUnlessOpen(SceneName, Engine::Deref(loader, "m_sceneLoader").LoadScene(SceneName)),
    };
    // Without a player the list ends at the scene load. With one, both stops stand ahead of
    // RaceBGM in the sequence.
    if (player) {
        steps.push_back(player->StopLobbyAmbient());
        steps.push_back(player->StopMusic());
        // The player is tested again because this lambda runs later than the check around it.
        steps.push_back(TreeNodes::Action([player] {
            if (player) player->Play(PlayOneShotEffect::SoundEffect::RaceBGM);
        }));
    }
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

// Only the scene references are remapped. The loader and the analytics command are shared
// pointers, which a clone holds in common with its source.
void OpenRaceBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_playOneShotEffect);
    map.Remap(m_tapEffect);
}

void OpenRaceBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_sendScreenInteractionAnalyticsEventCommand, container);
    Engine::ResolveIfUnset(m_playOneShotEffect, container);
}

BehaviorTree::NodePtr OpenRaceBehaviorTree::Build() {
    return Open(m_sceneLoader, m_sendScreenInteractionAnalyticsEventCommand, m_playOneShotEffect, m_tapEffect);
}

} // namespace Client::Runtime
