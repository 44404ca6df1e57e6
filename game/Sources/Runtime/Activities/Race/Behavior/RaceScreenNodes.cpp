/*
 * Small building blocks for the race screens' trees: steps that report, vibrate, show or wait, and
 * the choice of a stage logo. They share one rule, that a missing dependency skips the work
 * instead of being dereferenced, so a screen with incomplete wiring can go on.
 */
#include "game/Sources/Runtime/Activities/Race/Behavior/RaceScreenNodes.h"

#include <optional>
#include <utility>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/System/Haptic/PlayOneShotHaptic.h"
#include "game/Sources/Runtime/System/Trees/LoggedStep.h"
#include "game/Sources/Runtime/System/Trees/TreeNodes.h"
#include "packages/behaviortree/Core/Decorators/UntilSuccess.h"

namespace Client::Runtime::RaceScreenNodes {

void SendInteraction(const std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand>& send, const std::string& screen,
                     const std::string& element) {
    if (!send) return;
    // The lambda captures the arguments by reference, so it has to run before this function
    // returns.
    SendLevelAnalytics([&] { send->Execute({element, screen, std::nullopt, {}}); });
}

BehaviorTree::NodePtr Interaction(std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> send, std::string screen,
                                  std::string element) {
    return TreeNodes::Action(
        [send = std::move(send), screen = std::move(screen), element = std::move(element)] { SendInteraction(send, screen, element); });
}

BehaviorTree::NodePtr Haptic(std::shared_ptr<Haptic::PlayOneShotHaptic> command, std::shared_ptr<HapticsConfigurationProvider> provider,
                             Haptic::HapticConfig::EntryType moment) {
    // An empty action stands in for the haptic, so callers can place the result in a Sequence
    // without testing for null.
    if (!command || !provider) return TreeNodes::Action([] {});
    return Haptic::PlayOneShotHaptic::PlayAsNode(std::move(command), std::move(provider), moment);
}

BehaviorTree::NodePtr SetActive(Engine::Ref<Engine::GameObject> object, bool active, std::string what) {
    return TreeNodes::Action([object = std::move(object), active, what = std::move(what)] {
        if (object)
            object->SetActive(active);
        else
            Engine::Log::Error("Race screen: {} is not set", what);
    });
}

BehaviorTree::NodePtr WaitInactive(Engine::Ref<Engine::GameObject> object) {
    // ActiveSelf reads the object's own flag, so hiding only a parent does not end the wait. An
    // unset object ends it at once.
    return std::make_shared<BehaviorTree::UntilSuccess>(TreeNodes::Condition([object = std::move(object)] { return !object || !object->ActiveSelf(); }));
}

std::shared_ptr<Engine::Sprite> StageLogo(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, int index) {
    // With three logos, 0 to 2 are valid, while -1 and 3 are logged and give null. The sign is
    // tested before the cast to an unsigned type.
    if (index >= 0 && static_cast<std::size_t>(index) < sprites.size()) return sprites[static_cast<std::size_t>(index)];
    Engine::Log::Error("Race screen: no logo for stage {} ({} logos); the logo stays", index, sprites.size());
    return nullptr;
}

void ShowStageLogo(const Engine::Ref<Engine::Image>& image, const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, int index) {
    // Returning before the lookup means that a screen without an image logs no error about a
    // missing logo.
    if (!image) return;
    if (auto logo = StageLogo(sprites, index)) image->SetSprite(std::move(logo));
}

} // namespace Client::Runtime::RaceScreenNodes
