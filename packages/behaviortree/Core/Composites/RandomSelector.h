#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

#include "packages/behaviortree/Core/Composites/BaseComposite.h"

namespace BehaviorTree {

// A Selector over a shuffled order of its children:
// - each OnStart draws one number per child from the node's own generator and
//   orders the children by them (ties keep input order); the order holds for the
//   whole activation and each child is tried at most once;
// - the first Success is returned; Failure when all failed or there are none;
// - OnEnd ends a running child and drops the order.
// The generator is seeded non-deterministically unless a seed is given (tests).
// The order buffers are allocated once, at construction.
class RandomSelector final : public BaseComposite {
public:
    explicit RandomSelector(NodeList input);
    RandomSelector(NodeList input, std::uint32_t seed);

    void OnStart() override;
    void OnEnd() override;

protected:
    int NodesCount() const override { return static_cast<int>(m_inputNodes.size()); }
    NodeStatus Transition() const override { return NodeStatus::Failure; }
    INode& At(int index) override;

private:
    NodeList m_inputNodes;
    std::mt19937 m_random;
    std::vector<std::pair<std::uint32_t, std::size_t>> m_draws;
    std::vector<INode*> m_randomNodes;
    bool m_hasOrder = false;
};

} // namespace BehaviorTree
