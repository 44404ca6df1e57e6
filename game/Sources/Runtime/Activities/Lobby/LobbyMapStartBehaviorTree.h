#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Lobby/BackgroundView.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowChapterAnimationCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ShowHexidentsCommand.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/LoadChapterIslandCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The lobby map's first showing until the lobby's entry sequence exists: every chapter's
// island built in chapter order (a failed one is logged and skipped), then the current
// chapter (the one holding the player's level; the last one past every chapter) shown with
// its island, backgrounds and hexidents (the whole background shown, the level's and the next
// chapter's groups hidden), and swiping switched on. The theme command, the chapter set, the
// profile, the swipe state and the background view are injected unless set.
class LobbyMapStartBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LoadChapterIslandCommand> m_loadChapterIslandCommand;
    Engine::Ref<ShowChapterAnimationCommand> m_showChapterAnimationCommand;
    Engine::Ref<ShowHexidentsCommand> m_showHexidentsCommand;
    std::shared_ptr<IGetChapterAssetCommand> m_getChapterAssetsCommand;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<PlayerProfile> m_playerProfile;
    std::shared_ptr<SwipeDetectionState> m_swipeDetectionState;
    Engine::Ref<BackgroundView> m_backgroundView;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LobbyMapStartBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_loadChapterIslandCommand);
        map.Remap(m_showChapterAnimationCommand);
        map.Remap(m_showHexidentsCommand);
        map.Remap(m_backgroundView);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
