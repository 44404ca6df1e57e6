#pragma once

#include <memory>
#include <string>

#include "game/Sources/Runtime/Configuration/PlayerProfile/RaceData.h"
#include "packages/behaviortree/Core/State/Property/IReadOnlyStateProperty.h"

// Properties over a racer's bot, read at every access.
namespace Client::Runtime::BotSaveModelExtension {

// The racer's bot; null for the player or without a racer.
BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<::Client::Runtime::BotSaveModel>> BotSaveModel(std::shared_ptr<RacerData> racer);
// The bot's Name; "" without a bot.
BehaviorTree::ReadOnlyPropertyPtr<std::string> Name(BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<::Client::Runtime::BotSaveModel>> bot);

} // namespace Client::Runtime::BotSaveModelExtension
