/*
 * Both properties run a captured function instead of storing a value, so a later change of the
 * racer's bot or of its name shows at the next read. Name can take the result of BotSaveModel as
 * its source.
 */
#include "game/Sources/Runtime/Activities/Bots/Save/BotSaveModelExtension.h"

#include "packages/behaviortree/Core/State/Property/FuncStateProperty.h"

namespace Client::Runtime::BotSaveModelExtension {

// The function shares ownership of the racer, which keeps it alive as long as the property.
BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<::Client::Runtime::BotSaveModel>> BotSaveModel(std::shared_ptr<RacerData> racer) {
    return std::make_shared<BehaviorTree::FuncStateProperty<std::shared_ptr<::Client::Runtime::BotSaveModel>>>(
        [racer = std::move(racer)] { return racer ? racer->BotSaveModel : nullptr; });
}

BehaviorTree::ReadOnlyPropertyPtr<std::string> Name(BehaviorTree::ReadOnlyPropertyPtr<std::shared_ptr<::Client::Runtime::BotSaveModel>> bot) {
    return std::make_shared<BehaviorTree::FuncStateProperty<std::string>>([bot = std::move(bot)] {
        const auto model = bot ? bot->Value() : nullptr;
        return model ? model->Name : std::string();
    });
}

} // namespace Client::Runtime::BotSaveModelExtension
