#pragma once

#include <memory>

#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/System/Audio/BackgroundMusicInputs.h"
#include "packages/behaviortree-engine/Core/ComponentBehaviorTree/ComponentBehaviorTree.h"
#include "packages/behaviortree/Core/IBehaviorTreeExecutable.h"

namespace Client::Runtime {

// The lobby's entry sequence as this tree starts it; the lobby entry fills it in.
class IInitLobbyBehaviorTree : public BehaviorTree::IBehaviorTreeExecutable<> {};

// The chapter themes, then the lobby's entry (a sequence):
// 1. At every start, one branch per chapter of ChaptersOrder, all in parallel: the chapter's
//    theme asked of the chapter-asset command (only warming it; the entry builds the
//    islands). A branch whose command throws or faults is logged and fails, and then the
//    whole step fails at once. No chapters: Success at once.
// 2. A fresh entry tree from m_initLobbyBehaviorTree, run to its end (none: Success).
// The tree's result is the entry's; after a failed theme the entry is not run. What is not
// set is resolved from the scene's context when injected.
class LoadAssetBundlesBehaviorTree final : public BehaviorTree::Engine::ComponentBehaviorTree<> {
public:
    std::shared_ptr<IGetChapterAssetCommand> m_getChapterAssetCommand;
    std::shared_ptr<ChaptersConfiguration> m_chaptersConfiguration;
    std::shared_ptr<IInitLobbyBehaviorTree> m_initLobbyBehaviorTree;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<LoadAssetBundlesBehaviorTree>(*this); }

protected:
    void Inject(Engine::DiContainer& container) override;
    BehaviorTree::NodePtr Build() override;
};

} // namespace Client::Runtime
