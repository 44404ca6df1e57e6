/*
 * Lends one behaviour tree to several runners and takes it back at the end. Start fills m_lent
 * with each runner it changed and that runner's old stop-on-repeat flag, and OnDestroy uses this
 * list to undo the change. A runner that has since received another tree is left alone.
 */
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/DebugInfoRunnersHandOver.h"

#include "engine/Core/Log.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldScene.h"

namespace Client::Cheats {

std::size_t DebugInfoRunnersHandOver::LentCount() const {
    std::size_t count = 0;
    // Compares with the tree held now, so if three runners were lent to and one has since got
    // another tree, the count is 2.
    for (const Lent& lent : m_lent)
        if (lent.Runner && m_tree && lent.Runner->m_tree.Get() == m_tree.Get()) ++count;
    return count;
}

void DebugInfoRunnersHandOver::Start() {
    if (!m_tree) return;
    const auto root = Engine::SceneManager::Current().FindObjectOfType<Runtime::GameFieldSceneRoot>();
    if (!root || !root->Play) {
        Engine::Log::Error("The level information overlay found no game field to follow");
        return;
    }
    // The view and camera are filled in only where unset, and before a runner can execute the
    // tree.
    if (!m_tree->m_gameFieldView) m_tree->m_gameFieldView = root->Board.fieldView;
    if (!m_tree->m_boardCamera) m_tree->m_boardCamera = root->Board.boardCamera;
    const Runtime::GameFieldPlay& play = *root->Play;
    const Engine::Ref<BehaviorTree::Engine::PlainTreeRunner> runners[] = {
        Engine::Ref<BehaviorTree::Engine::PlainTreeRunner>(play.FieldModelRunner.Get()),
        Engine::Ref<BehaviorTree::Engine::PlainTreeRunner>(play.LastHandRunner.Get()),
        Engine::Ref<BehaviorTree::Engine::PlainTreeRunner>(play.NextHandRunner.Get()),
    };
    for (const auto& runner : runners) {
        // A runner with its own tree is neither changed nor recorded, so OnDestroy won't touch it.
        if (!runner || runner->m_tree) continue;
        // The old flag must be saved before it is overwritten two lines on.
        m_lent.push_back({runner, runner->m_stopOnRepeat});
        runner->m_tree = Engine::Ref<BehaviorTree::Engine::ComponentBehaviorTree<>>(m_tree.Get());
        runner->m_stopOnRepeat = true;
    }
    // The comparison keeps this from executing a tree that the next-hand runner already had.
    if (play.NextHandRunner && play.NextHandRunner->m_tree.Get() == m_tree.Get()) play.NextHandRunner->Execute();
}

void DebugInfoRunnersHandOver::OnDestroy() {
    for (const Lent& lent : m_lent) {
        if (!lent.Runner || lent.Runner->m_tree.Get() != static_cast<BehaviorTree::Engine::ComponentBehaviorTree<>*>(m_tree.Get()))
            continue;
        // A running tree is stopped while the runner still holds it, before the reference is
        // cleared.
        if (lent.Runner->Status() == BehaviorTree::NodeStatus::Running) lent.Runner->Stop();
        lent.Runner->m_tree = nullptr;
        lent.Runner->m_stopOnRepeat = lent.StopOnRepeat;
    }
    m_lent.clear();
}

} // namespace Client::Cheats
