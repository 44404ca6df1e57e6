/*
 * Wraps the race's static opening function in an object, so that the lobby can run it through the
 * same Execute() interface as its other openers.
 */
#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/FeatureOpeners.h"

#include <utility>

#include "game/Sources/Runtime/Activities/Lobby/FeaturesAppearance/OpenRaceBehaviorTree.h"

namespace Client::Runtime {

namespace {

// Keeps the three things the opening needs, because Execute() takes no arguments.
class RaceOpening final : public IOpenRaceBehaviorTree {
public:
    RaceOpening(std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader,
                std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> send, Engine::Ref<PlayOneShotEffect> player)
        : m_loader(std::move(loader)), m_send(std::move(send)), m_player(std::move(player)) {}
    // Asks for a new tree at each call and keeps none. The members are passed as copies, so the
    // opener can be used again for a later opening.
    BehaviorTree::NodePtr Execute() override { return OpenRaceBehaviorTree::Open(m_loader, m_send, m_player, {}); }

private:
    std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> m_loader;
    std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> m_send;
    Engine::Ref<PlayOneShotEffect> m_player;
};

} // namespace

std::shared_ptr<IOpenRaceBehaviorTree> RaceOpener(std::shared_ptr<BehaviorTree::Engine::Assets::AssetSceneLoader> loader,
                                                  std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> send,
                                                  Engine::Ref<PlayOneShotEffect> player) {
    return std::make_shared<RaceOpening>(std::move(loader), std::move(send), std::move(player));
}

} // namespace Client::Runtime
