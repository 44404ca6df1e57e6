#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/Scenes/Behaviour.h"
#include "game/Sources/Runtime/Activities/Cheats/InvisibleHand/UpdateInvisibleHandDebugInfoTree.h"
#include "packages/behaviortree-engine/Core/Runners/PlainTreeRunner.h"

namespace Client::Cheats {

// Lends the overlay's update tree to the game field's runners that wait for one (the board
// model's, the last hand's and the next hand's): at Start each of them without a tree gets it,
// restarting it on a repeated change, the tree gets the board's view and camera, and the
// next-hand runner runs it once so the overlay shows the level as it stands. At destroy
// the runners that still hold it are stopped and left treeless again, as they were. Without
// a game field in the loaded scenes it logs and lends nothing.
class DebugInfoRunnersHandOver final : public Engine::Behaviour {
public:
    Engine::Ref<UpdateInvisibleHandDebugInfoTree> m_tree;

    // The runners holding the tree now.
    std::size_t LentCount() const;

    std::shared_ptr<Engine::Component> Clone() const override { return std::make_shared<DebugInfoRunnersHandOver>(*this); }
    void RemapReferences(const Engine::CloneMap& map) override { map.Remap(m_tree); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    struct Lent {
        Engine::Ref<BehaviorTree::Engine::PlainTreeRunner> Runner;
        bool StopOnRepeat = false;
    };
    std::vector<Lent> m_lent;
};

} // namespace Client::Cheats
