#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Sprite.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "game/Sources/Runtime/Configuration/HapticConfig.h"
#include "game/Sources/Runtime/System/Analytics/ScreenInteractionEventData.h"
#include "packages/behaviortree/Core/Nodes/INode.h"

namespace Client::Runtime {

class HapticsConfigurationProvider;
namespace Haptic {
class PlayOneShotHaptic;
}

// The small steps the race screen's trees share.
namespace RaceScreenNodes {

// "Screen_Interaction" of `screen` and `element`, without a game mode (the current one is
// reported); an unset command sends nothing, a failing send is logged. The node: Success.
void SendInteraction(const std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand>& send, const std::string& screen,
                     const std::string& element);
BehaviorTree::NodePtr Interaction(std::shared_ptr<Analytics::ISendScreenInteractionAnalyticsEventCommand> send, std::string screen,
                                  std::string element);
// The first haptic of `moment`; nothing when the command or the provider is unset. Success.
BehaviorTree::NodePtr Haptic(std::shared_ptr<Haptic::PlayOneShotHaptic> command, std::shared_ptr<HapticsConfigurationProvider> provider,
                             Haptic::HapticConfig::EntryType moment);
// Sets the object's own active flag; an unset or gone object is logged. Success.
BehaviorTree::NodePtr SetActive(Engine::Ref<Engine::GameObject> object, bool active, std::string what);
// Succeeds once the object's own active flag reads false (a gone object counts as inactive).
BehaviorTree::NodePtr WaitInactive(Engine::Ref<Engine::GameObject> object);

// The logo of stage `index`: sprites[index]; an index outside the list logs and gives null,
// so the caller keeps the picture it has.
std::shared_ptr<Engine::Sprite> StageLogo(const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, int index);
// Sets the image's sprite to the stage's logo unless the index lies outside the list.
void ShowStageLogo(const Engine::Ref<Engine::Image>& image, const std::vector<std::shared_ptr<Engine::Sprite>>& sprites, int index);

} // namespace RaceScreenNodes

} // namespace Client::Runtime
