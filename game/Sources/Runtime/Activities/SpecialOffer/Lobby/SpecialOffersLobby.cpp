/*
 * Assembles the lobby's offer loading out of components. Build makes the icon column first, then
 * passes its transform and a newly created object to Add, which puts the two commands and their
 * tree on that object and connects them by Refs.
 */
#include "game/Sources/Runtime/Activities/SpecialOffer/Lobby/SpecialOffersLobby.h"

#include <utility>

#include "game/Sources/Runtime/Activities/SpecialOffer/Lobby/SpecialOfferIconsStack.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "game/Sources/Runtime/System/Trees/StartedTree.h"

namespace Client::Runtime::SpecialOffersLobby {

LoadSpecialOffersBehaviorTree& Add(Engine::GameObject& host, Engine::Transform& iconsParent, Engine::Ref<Engine::GameObject> loadingPanel) {
    auto& creatives = host.AddComponent<LoadCreativesCommand>();
    auto& icon = host.AddComponent<LoadSpecialOfferIconCommand>();
    icon.m_iconsParent = Engine::Ref<Engine::Transform>(&iconsParent);
    icon.m_loadingPanel = std::move(loadingPanel);
    auto& tree = StartedTree<LoadSpecialOffersBehaviorTree>(host);
    // The tree copies both Refs into its nodes when it is built, so they have to be set before
    // that.
    tree.m_loadCreativesCommand = Engine::Ref<LoadCreativesCommand>(&creatives);
    tree.m_loadSpecialOfferIconCommand = Engine::Ref<LoadSpecialOfferIconCommand>(&icon);
    return tree;
}

LoadSpecialOffersBehaviorTree& Build(Engine::SceneBuildContext& context, Engine::Transform& canvas,
                                     Engine::Ref<Engine::GameObject> loadingPanel) {
    Engine::GameObject& column = Look::Box(IconsParentName, canvas, {0.9f, 0.5f}, {0, 0}, {190, 300});
    column.AddComponent<SpecialOfferIconsStack>();
    // The column itself becomes the icons' parent because SpecialOfferIconsStack arranges the
    // children of its own transform.
    return Add(context.CreateGameObject(ObjectName), column.GetTransform(), std::move(loadingPanel));
}

} // namespace Client::Runtime::SpecialOffersLobby
