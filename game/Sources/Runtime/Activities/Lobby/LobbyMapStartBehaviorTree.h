#pragma once

#include <memory>

#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/Activities/Lobby/BackgroundView.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/CheckChapterCompleteBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/BehaviorTrees/InitChapterButtonsBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Lobby/SwipeDetection/SwipeDirection.h"
#include "game/Sources/Runtime/System/AssetBundle/Commands/LoadChapterIslandCommand.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"

namespace Client::Runtime {

// The lobby map's first showing until the lobby's entry sequence exists: the whole background
// shown with the level's and the next chapter's groups hidden, every chapter's island built in
// chapter order (a failed one is logged and skipped), the arrows set, the chapter check
// (a completion or the chapter view), the selected chapter's island shown with its backgrounds
// and swiping on. The chapter set, the swipe state and the
// background view are injected unless set.
class LobbyMapStartBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    Engine::Ref<LoadChapterIslandCommand> m_loadChapterIslandCommand;
    Engine::Ref<InitChapterButtonsBehaviorTree> m_initChapterButtonsBehaviorTree;
    Engine::Ref<CheckChapterCompleteBehaviorTree> m_checkChapterCompleteBehaviorTree;
    Engine::Ref<ShowChapterAnimationCommand> m_showChapterAnimationCommand;
    std::shared_ptr<SelectedChapterState> m_selectedChapterState;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<SwipeDetectionState> m_swipeDetectionState;
    Engine::Ref<BackgroundView> m_backgroundView;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LobbyMapStartBehaviorTree>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override {
        ComponentBehaviorTree::RemapReferences(map);
        map.Remap(m_loadChapterIslandCommand);
        map.Remap(m_initChapterButtonsBehaviorTree);
        map.Remap(m_checkChapterCompleteBehaviorTree);
        map.Remap(m_showChapterAnimationCommand);
        map.Remap(m_backgroundView);
    }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
