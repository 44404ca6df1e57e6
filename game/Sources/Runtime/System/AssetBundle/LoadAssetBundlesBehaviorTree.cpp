/*
 * Builds a two-step tree that requests each chapter's theme in parallel and then runs the lobby's
 * entry. Inject must fill the members before Build, because Build copies them into the node
 * lambdas. The branches and the entry tree are made when their step starts, not in Build, so they
 * follow the chapter set as it stands then.
 */
#include "game/Sources/Runtime/System/AssetBundle/LoadAssetBundlesBehaviorTree.h"

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "packages/behaviortree/Core/Composites/Parallel/Parallel.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Decorators/ReturnSuccess.h"
#include "packages/behaviortree/Core/Nodes/Tasks/TaskNode.h"
#include "packages/behaviortree/Extensions/FuncBehaviorTree/FuncBehaviorTreeExtensions.h"

namespace Client::Runtime {
namespace {

// Parameters are taken by value because the coroutine keeps using them after the caller's have
// gone. The theme returned is dropped, so a null theme counts as success; only an exception fails
// the branch.
Engine::Task<> WarmTheme(std::shared_ptr<IGetChapterAssetCommand> command, std::string key, int chapterId) {
    try {
        // Thrown inside the try so that a missing command is logged with the chapter id like any
        // other fault.
        if (!command) throw Engine::NullReferenceError("No GetChapterAssetCommand is bound.");
        co_await command->Execute(std::move(key), Engine::CancellationToken::None());
    } catch (...) {
        Engine::Log::Exception(std::current_exception(), "The theme of chapter " + std::to_string(chapterId));
        // Rethrown so the task faults and its node fails; swallowing it would let the lobby start
        // after a failed theme.
        throw;
    }
}

} // namespace

void LoadAssetBundlesBehaviorTree::Inject(Engine::DiContainer& container) {
    ComponentBehaviorTree::Inject(container);
    if (!m_getChapterAssetCommand) m_getChapterAssetCommand = container.TryResolve<IGetChapterAssetCommand>();
    if (!m_chaptersConfiguration) m_chaptersConfiguration = container.TryResolve<ChaptersConfiguration>();
    if (!m_initLobbyBehaviorTree) m_initLobbyBehaviorTree = container.TryResolve<IInitLobbyBehaviorTree>();
}

BehaviorTree::NodePtr LoadAssetBundlesBehaviorTree::Build() {
    namespace Func = BehaviorTree::FuncBehaviorTreeExtensions;
    auto themes = Func::ExecuteAsNode([command = m_getChapterAssetCommand, chapters = m_chaptersConfiguration]() -> BehaviorTree::NodePtr {
        BehaviorTree::NodeList branches;
        if (chapters && chapters->ChaptersOrder)
            for (const auto& [id, chapter] : *chapters->ChaptersOrder) {
                // A null chapter or one without a key still gets a branch and is requested with an
                // empty key.
                std::string key = chapter ? chapter->AssetBundleKey().value_or(std::string()) : std::string();
                // The lambda keeps its own key and hands WarmTheme a copy, so a repeated start of
                // the node has the key again.
                branches.push_back(std::make_shared<BehaviorTree::TaskNode>(
                    [command, key = std::move(key), id = id] { return WarmTheme(command, key, id); }));
            }
        return std::make_shared<BehaviorTree::Parallel>(std::move(branches));
    });
    auto entry = Func::ExecuteAsNode([entry = m_initLobbyBehaviorTree]() -> BehaviorTree::NodePtr {
        if (!entry) return std::make_shared<BehaviorTree::ReturnSuccess>();
        return entry->Execute();
    });
    // Order matters here: the sequence reaches the entry only when the themes step has succeeded.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{std::move(themes), std::move(entry)});
}

} // namespace Client::Runtime
