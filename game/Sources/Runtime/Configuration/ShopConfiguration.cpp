/*
 * Parses the shop text in layers: an unusable text yields none, an unusable "Items" yields a shop
 * without offers, and an item that is no object is skipped alone.
 */
#include "game/Sources/Runtime/Configuration/ShopConfiguration.h"

#include "engine/Core/Log.h"
#include "engine/Json/Json.h"
#include "game/Sources/Runtime/Configuration/FeatureConfigurationJson.h"

namespace Client::Runtime {

std::optional<ShopConfiguration> ShopConfiguration::Parse(std::string_view text) {
    constexpr std::string_view record = "ShopConfiguration";
    const Engine::JsonParseResult parsed = Engine::TryParseJson(text);
    if (!parsed.Value || !parsed.Value->is_object()) {
        Engine::Log::Error("{}: the text is not a JSON object {}", record, parsed.Error);
        return std::nullopt;
    }
    std::vector<ShopItemConfiguration> items;
    // A missing or null "Items" passes without a warning and leaves the list empty, which callers
    // can tell from the nullopt of a failed parse.
    const Engine::Json* list = ConfigurationJson::Find(*parsed.Value, "Items");
    if (list && list->is_array()) {
        for (const Engine::Json& item : *list) {
            if (!item.is_object()) {
                ConfigurationJson::WarnType(record, "Items", item, "an item object");
                continue;
            }
            // Declared inside the loop so that a field missing from one item can't take over the
            // value of the item before.
            std::string id;
            int amount = 0, price = 0;
            FeatureConfigurationJson::ReadText(item, "Id", id, record);
            ConfigurationJson::ReadInt(item, "Amount", amount, record);
            ConfigurationJson::ReadInt(item, "SoftPrice", price, record);
            items.emplace_back(std::move(id), amount, price);
        }
    } else if (list && !list->is_null()) {
        ConfigurationJson::WarnType(record, "Items", *list, "a list of items");
    }
    return ShopConfiguration(std::move(items));
}

} // namespace Client::Runtime
