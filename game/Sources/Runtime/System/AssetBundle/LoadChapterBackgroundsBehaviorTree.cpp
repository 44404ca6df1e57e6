/*
 * Builds the tree that puts up a first background quickly and then replaces it with the full set.
 * Chapter 0 is loaded once as a placeholder, then all chapters are loaded again into the lists,
 * and the update command removes the placeholder. The start activity scene opens beside that work
 * when there are several chapters, or before it when more chapters are still awaited. All loads go
 * through the same command component, whose m_firstTime flag separates the placeholder run from
 * the others, so they run one at a time.
 */
#include "game/Sources/Runtime/System/AssetBundle/LoadChapterBackgroundsBehaviorTree.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/System/SDK/LoggedTaskNode.h"
#include "game/Sources/Runtime/System/Scenes/OpenScenes.h"
#include "game/Sources/Runtime/System/Scenes/SceneNames.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Selector.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/Inverter.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"
#include "packages/behaviortree/Core/Nodes/Actions/ActionNode.h"
#include "packages/behaviortree/Core/Nodes/FuncNode.h"
#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTree.h"
#include "packages/behaviortree/Extensions/Loops/BT.h"

namespace Client::Runtime {

namespace {

using BehaviorTree::NodeList;
using BehaviorTree::NodePtr;
using ChapterPair = ChapterConfigurationExtensions::ChapterPair;

// The chapter at `index` of the set as it stands when read; (0, null) outside it.
ChapterPairProperty ChapterAt(std::shared_ptr<ChaptersConfiguration> chapters, std::size_t index) {
    // The pair is looked up at each read, so the node can be built before the set is filled. With
    // two chapters, index 2 gives a null chapter, which makes the backgrounds command fault.
    return std::make_shared<BehaviorTree::FuncStateProperty<ChapterPair>>([chapters, index] {
        if (!chapters || index >= chapters->Count()) return ChapterPair{0, nullptr};
        return ChapterPair((*chapters->ChaptersOrder)[index]);
    });
}

// One chapter's backgrounds; a fault is logged with the chapter, which keeps its place in the
// lists, and the node still succeeds.
NodePtr LoadChapter(Engine::Ref<LoadChapterBackgroundsCommand> command, std::shared_ptr<ChaptersConfiguration> chapters,
                    std::size_t index) {
    ChapterPairProperty chapter = ChapterAt(std::move(chapters), index);
    // The selector reaches the second node only if the task fails. An empty set takes this way for
    // chapter 0: the null chapter faults, the error is logged, and no slot is added because no run
    // has completed yet.
    return std::make_shared<BehaviorTree::Selector>(NodeList{
        std::make_shared<LoggedTaskNode>([command, chapter]() -> Engine::Task<> {
            return Engine::Deref(command, "m_loadChapterBackgroundsCommand").Execute(chapter, Engine::CancellationToken::None());
        }),
        std::make_shared<BehaviorTree::ActionNode>([command, index] {
            Engine::Log::Error("LoadChapterBackgroundsBehaviorTree: the backgrounds of chapter {} failed; going on", index);
            // The command may itself be what was missing, so it is tested here before use.
            if (command) command->KeepPlaceOfFailedChapter();
        }),
    });
}

// Every chapter of the set (counted when it starts), one after the other, then the update.
NodePtr LoadAllChapters(Engine::Ref<LoadChapterBackgroundsCommand> command, Engine::Ref<UpdateBackgroundsCommand> update,
                        std::shared_ptr<ChaptersConfiguration> chapters, bool pauseForLevel) {
    return std::make_shared<BehaviorTree::FuncBehaviorTree<>>([command, update, chapters, pauseForLevel] {
        NodeList steps;
        const std::size_t count = chapters ? chapters->Count() : 0;
        for (std::size_t i = 0; i < count; ++i) {
            // If Activity_Main is not loaded, the inverter succeeds and the selector skips the
            // wait. If it is loaded, the inverter fails and the wait runs, which puts a pause
            // before each chapter's load.
            if (pauseForLevel)
                steps.push_back(std::make_shared<BehaviorTree::Selector>(NodeList{
                    std::make_shared<BehaviorTree::Inverter>(BehaviorTree::Engine::EngineBT::SceneManagerBT::IsSceneLoadedAsNode("Activity_Main")),
                    BehaviorTree::BT::Wait(LoadChapterBackgroundsBehaviorTree::LevelOpenDelayMilliseconds),
                }));
            // Starts again at chapter 0, whose earlier objects were placeholders and are in no
            // list. The lists grow by appending, so loading strictly in turn is what makes list
            // order equal chapter order.
            steps.push_back(LoadChapter(command, chapters, i));
        }
        // Comes last, when each parent should hold the placeholder followed by the listed
        // backgrounds. With three chapters and no failures that is four children: child 0 is
        // destroyed, child 1 is chapter 0's new background, and the lists keep three entries.
        steps.push_back(std::make_shared<BehaviorTree::ActionNode>([update] { Engine::Deref(update, "m_updateBackgroundsCommand").Execute(); }));
        return std::make_shared<BehaviorTree::Sequence>(std::move(steps));
    });
}

// Additive loading keeps the scenes that are already open.
NodePtr LoadStartActivity() {
    return OpenScenes::LoadUnlessOpen(BootstrapScenes::StartActivityLoading,
                                      BehaviorTree::Engine::EngineBT::SceneManagerBT::LoadSceneAsNode(
                                          BootstrapScenes::StartActivityLoading, Engine::LoadSceneMode::Additive));
}

} // namespace

void LoadChapterBackgroundsBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
}

NodePtr LoadChapterBackgroundsBehaviorTree::Build() {
    // Local copies go into the lambdas, so the nodes do not read this component's members later.
    const auto command = m_loadChapterBackgroundsCommand;
    const auto update = m_updateBackgroundsCommand;
    const auto chapters = m_chaptersConfiguration;
    // The placeholder load finishes before the second node chooses its branch, so the chapter
    // count is read after that load, not when the tree is built.
    return std::make_shared<BehaviorTree::Sequence>(NodeList{
        LoadChapter(command, chapters, 0),
        std::make_shared<BehaviorTree::FuncBehaviorTree<>>([command, update, chapters]() -> NodePtr {
            // Several chapters are known already: the rest load while the start activity opens,
            // with pauses whenever the level scene is loaded.
            if (chapters && chapters->Count() > 1)
                return std::make_shared<BehaviorTree::Parallel>(NodeList{LoadAllChapters(command, update, chapters, true), LoadStartActivity()});
            // With one chapter or none, the scene opens first and the tree then waits for the set
            // to grow. The placeholder stays visible meanwhile.
            return std::make_shared<BehaviorTree::Sequence>(NodeList{
                LoadStartActivity(),
                std::make_shared<BehaviorTree::UntilSuccess>(std::make_shared<BehaviorTree::FuncNode>([chapters] {
                    // Checked again until the count passes one: a count of 1 fails and repeats, 2
                    // lets the sequence go on. While the set does not grow, the tree keeps running
                    // here and the update is not reached.
                    return chapters && chapters->Count() > 1 ? BehaviorTree::NodeStatus::Success : BehaviorTree::NodeStatus::Failure;
                })),
                LoadAllChapters(command, update, chapters, false),
            });
        }),
    });
}

} // namespace Client::Runtime
