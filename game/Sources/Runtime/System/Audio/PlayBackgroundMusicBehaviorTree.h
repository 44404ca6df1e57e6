#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "engine/Scenes/Scene.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"
#include "game/Sources/Runtime/System/Audio/PlayOneShotEffect.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The background music of the scene that has just become active, built afresh at every run
// so the chapter is the current one (the chapter index is read at build). A selector of:
// 1. scene "Activity_Main": stop the lobby ambient, stop the music, run the chapter-asset
//    command with the chapter's asset key (read when the node runs), and with an asset play
//    `Background`; no chapter, no key or no asset: no music.
// 2. scene "Lobby": play `LobbyMusic`.
// Any other scene fails and changes nothing. The look-ups, the command and the player are
// injected when not set.
class PlayBackgroundMusicBehaviorTree final
    : public ::BehaviorTree::Engine::ComponentBehaviorTree<::BehaviorTree::ReadOnlyPropertyPtr<::Engine::Scene>> {
public:
    std::shared_ptr<IChapterLookup> m_chapters;
    std::shared_ptr<IGetChapterAssetCommand> m_getChapterAssetsCommand;
    ::Engine::Ref<PlayOneShotEffect> m_playOneShotEffect;

    PlayBackgroundMusicBehaviorTree() { m_disableCache = true; }
    std::shared_ptr<::Engine::Component> Clone() const override {
        return std::make_shared<PlayBackgroundMusicBehaviorTree>(*this);
    }

protected:
    void Inject(::Engine::DiContainer& container) override;
    ::BehaviorTree::NodePtr Build(::BehaviorTree::ReadOnlyPropertyPtr<::Engine::Scene> scene) override;
};

} // namespace Client::Runtime
