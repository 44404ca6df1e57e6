#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Math/Random.h"
#include "packages/behaviortree/Core/Composites/BaseComposite.h"

namespace BehaviorTree {

// A Selector over a shuffled order of its children:
// - each OnStart draws one non-negative number per child, in child order, and
//   orders the children by them ascending (equal draws keep input order); the
//   order holds for the whole activation and each child is tried at most once;
// - the first Success is returned; Failure when all failed or there are none;
// - OnEnd ends a running child and drops the order.
// The draws come from the source given at construction, or from a generator of
// the node's own for a seed, or else from the engine's random source of the moment
// (Engine::Random, which tests replace with scripted draws). The order buffers are
// allocated once, at construction.
class RandomSelector final : public BaseComposite {
public:
    explicit RandomSelector(NodeList input);
    // ArgumentNullError for a null source.
    RandomSelector(NodeList input, std::shared_ptr<::Engine::IRandomSource> source);
    RandomSelector(NodeList input, std::uint32_t seed);

    void OnStart() override;
    void OnEnd() override;

protected:
    int NodesCount() const override { return static_cast<int>(m_inputNodes.size()); }
    NodeStatus Transition() const override { return NodeStatus::Failure; }
    INode& At(int index) override;

private:
    NodeList m_inputNodes;
    std::shared_ptr<::Engine::IRandomSource> m_random; // null: the engine's source
    std::vector<std::pair<int, std::size_t>> m_draws; // (draw, input position)
    std::vector<INode*> m_randomNodes;
    bool m_hasOrder = false;
};

} // namespace BehaviorTree
