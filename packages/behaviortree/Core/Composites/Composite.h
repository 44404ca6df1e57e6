#pragma once

#include "packages/behaviortree/Core/Composites/BaseComposite.h"

namespace BehaviorTree {

// A BaseComposite over the children given at construction, in that order.
class Composite : public BaseComposite {
protected:
    explicit Composite(NodeList input);

    int NodesCount() const final { return static_cast<int>(m_inputNodes.size()); }
    INode& At(int index) final { return *m_inputNodes[static_cast<std::size_t>(index)]; }

private:
    NodeList m_inputNodes;
};

} // namespace BehaviorTree
