#pragma once

#include <memory>

#include "game/Sources/Runtime/Activities/Lobby/Entry/LobbyEntryTrees.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"

// Stand-ins for the trees of features not built yet; each succeeds at once.
namespace Client::Runtime::LobbyEntryStandIns {

// Counts the runs of its trees.
template <typename Interface>
class RecordingTree final : public Interface {
public:
    BehaviorTree::NodePtr Execute() override {
        return TreeNodes::Action([runs = m_runs] { ++*runs; });
    }
    int Runs() const noexcept { return *m_runs; }

private:
    std::shared_ptr<int> m_runs = std::make_shared<int>(0);
};

using RaceLobbyLevelUp = RecordingTree<IRaceLobbyLevelUpBehaviorTree>;

} // namespace Client::Runtime::LobbyEntryStandIns
