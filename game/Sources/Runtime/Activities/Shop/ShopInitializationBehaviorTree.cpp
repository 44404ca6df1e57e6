/*
 * Builds a two-step sequence: a scene-dependent reveal of the close button, then the catalogue
 * fill run as a subtree. Awake checks the button before any run needs it, and RemapReferences
 * keeps a cloned screen on its own objects.
 */
#include "game/Sources/Runtime/Activities/Shop/ShopInitializationBehaviorTree.h"

#include "engine/Core/Errors.h"
#include "game/Sources/Runtime/Activities/Shop/InitShopBehaviorTree.h"
#include "game/Sources/Runtime/Activities/Shop/ShopScreenScenes.h"
#include "game/Sources/Runtime/System/Trees/RunTree.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree-engine/Extensions/Bindings/EngineBT.h"
#include "packages/behaviortree/Core/Composites/Sequence.h"
#include "packages/behaviortree/Core/Nodes/BehaviorTreeIf.h"

namespace Client::Runtime {

// Clone copies the references as they are, so without this step a cloned shop would still point at
// the source's button and fill tree.
void ShopInitializationBehaviorTree::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_closeButton);
    map.Remap(m_initShop);
}

void ShopInitializationBehaviorTree::Awake() {
    if (!m_closeButton) throw Engine::ArgumentNullError("ShopInitializationBehaviorTree m_closeButton is not set.");
}

BehaviorTree::NodePtr ShopInitializationBehaviorTree::Build() {
    namespace Scenes = BehaviorTree::Engine::EngineBT::SceneManagerBT;
    // The button comes first, so it is already visible while the fill runs. Nothing here hides it:
    // without the game field scene it keeps whatever state it had.
    return std::make_shared<BehaviorTree::Sequence>(BehaviorTree::NodeList{
        BehaviorTree::BehaviorTreeIf::Create(Scenes::IsSceneLoadedAsNode(ShopScreenScenes::GameField))
            ->Then(TreeNodes::Action([close = m_closeButton] { TreeNodes::SetActive(close, true); })),
        TreeNodes::RunTree(m_initShop, "ShopInitializationBehaviorTree m_initShop"),
    });
}

} // namespace Client::Runtime
