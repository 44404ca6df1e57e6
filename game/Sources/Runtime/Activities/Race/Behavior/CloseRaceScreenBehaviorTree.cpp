/*
 * Leaves the race screen: race ambience stops, lobby music and the current chapter's ambience come
 * back, a button haptic plays and the scene is unloaded. The steps form one Sequence, in which a
 * failing step would keep the unload from being reached. LobbyAmbience therefore turns its own
 * failures into log entries and lets the closing go on.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/CloseRaceScreenBehaviorTree.h"

#include <string>

#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "engine/Di/ResolveIfUnset.h"
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenNodes.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/HapticsConfigurationProvider.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "packages/behaviortree/Extensions/Commands/ExecuteAsyncCommand.h"

namespace Client::Runtime {

void CloseRaceScreenBehaviorTree::RemapReferences(const Engine::CloneMap& map) { map.Remap(m_playOneShotEffect); }

void CloseRaceScreenBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    Engine::ResolveIfUnset(m_sceneLoader, container);
    Engine::ResolveIfUnset(m_playOneShotEffect, container);
    Engine::ResolveIfUnset(m_chapters, container);
    Engine::ResolveIfUnset(m_getChapterAssetsCommand, container);
    Engine::ResolveIfUnset(m_gameConfigurationProvider, container);
    Engine::ResolveIfUnset(m_playOneShotHaptic, container);
    Engine::ResolveIfUnset(m_hapticsConfigurationProvider, container);
}

BehaviorTree::NodePtr CloseRaceScreenBehaviorTree::LobbyAmbience() const {
    // Either a missing chapters service or a negative index means there is no chapter. Index 2
    // asks for the key of chapter 2, while -1 skips the lookup and leaves the key empty.
    const int index = m_chapters ? m_chapters->CurrentChapterIndex() : -1;
    const std::optional<std::string> key = m_chapters && index >= 0 ? m_chapters->ChapterAssetKey(index) : std::nullopt;
    if (!key || !m_getChapterAssetsCommand) {
        Engine::Log::Error("Race screen close: the current level is in no chapter (chapter {}); no lobby ambience", index);
        // An empty action instead of a null node, so the caller can add the result to its Sequence
        // unchecked.
        return TreeNodes::Action([] {});
    }
    // Hands the chapter asset from the fetch to the play step; both hold the shared pointer, so it
    // outlives this method.
    auto asset = std::make_shared<BehaviorTree::StateProperty<std::shared_ptr<ChapterAsset>>>();
    const auto play = TreeNodes::Action([asset, player = m_playOneShotEffect, provider = m_gameConfigurationProvider, key = *key] {
        const std::shared_ptr<ChapterAsset>& chapter = asset->Value();
        // Returning early only skips the sound; the action does not report a failure to the
        // Sequence.
        if (!player || !chapter || !chapter->LobbyAmbientSoundEffect) {
            Engine::Log::Error("Race screen close: the chapter asset {} has no lobby ambience", key);
            return;
        }
        // Without a provider or a loaded configuration, the volume falls back to the default of a
        // fresh GameConfiguration.
        const auto configuration = provider ? provider->Configuration() : nullptr;
        player->PlayClip(chapter->LobbyAmbientSoundEffect, PlayOneShotEffect::Type::LobbyAmbient,
                         configuration ? configuration->ChapterAmbientSoundVolume : GameConfiguration{}.ChapterAmbientSoundVolume);
    });
    // The Selector tries fetch and play first; only if that Sequence fails does it run the logging
    // action, which stands in as the successful outcome.
    return std::make_shared<BehaviorTree::Selector>(BehaviorTree::NodeList{
        std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
            std::make_shared<BehaviorTree::ExecuteAsyncCommand<std::string, std::shared_ptr<ChapterAsset>>>(
                m_getChapterAssetsCommand, std::make_shared<BehaviorTree::StateProperty<std::string>>(*key), asset),
            play,
        }),
        TreeNodes::Action([key = *key] { Engine::Log::Error("Race screen close: fetching the chapter asset {} failed; no lobby ambience", key); }),
    });
}

BehaviorTree::NodePtr CloseRaceScreenBehaviorTree::Build() {
    BehaviorTree::NodeList steps;
    // Without an effect player all sound steps are left out, including the chapter fetch; haptic
    // and unload remain.
    if (m_playOneShotEffect) {
        steps.push_back(m_playOneShotEffect->StopRaceAmbient());
        steps.push_back(TreeNodes::Action([player = m_playOneShotEffect] {
            if (player) player->Play(PlayOneShotEffect::SoundEffect::LobbyMusic);
        }));
        // The chapter and its key are chosen here, at build; only the asset is fetched when the
        // step runs.
        steps.push_back(LobbyAmbience());
    }
    steps.push_back(RaceScreenNodes::Haptic(m_playOneShotHaptic, m_hapticsConfigurationProvider, Haptic::HapticConfig::EntryType::ButtonPress));
    // Last, so that the sound and haptic steps run before the scene goes away.
    steps.push_back(Engine::Deref(m_sceneLoader, "m_sceneLoader").UnloadScene(SceneName));
    return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
}

} // namespace Client::Runtime
