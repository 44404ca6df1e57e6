#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"
#include "packages/behaviortree-engine/Assets/AssetSceneLoader.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

class GameConfigurationProvider;
class HapticsConfigurationProvider;
class PlayOneShotEffect;
namespace Haptic {
class PlayOneShotHaptic;
}

// Leaves the race screen. Built with the chapter of the player's current level (its asset
// key), a Sequence: the race ambience stopped; LobbyMusic; the chapter asset fetched and its
// LobbyAmbientSoundEffect played on the lobby-ambient channel at the game configuration's
// ChapterAmbientSoundVolume (read then); the haptic ButtonPress; the unload of "Race" queued.
// A level in no chapter, a failed fetch or an asset without ambience logs and plays no
// ambience; without the audio player no sound at all; the screen still closes.
class CloseRaceScreenBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    static constexpr const char* SceneName = "Race";

    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_sceneLoader;
    Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;
    std::shared_ptr<IChapterLookup> m_chapters;
    std::shared_ptr<IGetChapterAssetCommand> m_getChapterAssetsCommand;
    std::shared_ptr<GameConfigurationProvider> m_gameConfigurationProvider;
    std::shared_ptr<Haptic::PlayOneShotHaptic> m_playOneShotHaptic;
    std::shared_ptr<HapticsConfigurationProvider> m_hapticsConfigurationProvider;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<CloseRaceScreenBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;

private:
    BehaviorTree::NodePtr LobbyAmbience() const;
};

} // namespace Client::Runtime
