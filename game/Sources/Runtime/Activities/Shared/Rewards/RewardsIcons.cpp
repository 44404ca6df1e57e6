/*
 * Reads reward icons from JSON and finds them by reward id. BuiltIn loads the bundled text and
 * passes it to Parse, which builds the list that Find and SetIcon search. Bad input is logged, and
 * the result is still a usable object with fewer icons or none, so callers get no null set.
 */
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"

#include <nlohmann/json.hpp>

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/Pictures/PixelPicture.h"

namespace Client::Runtime {

std::shared_ptr<Engine::Sprite> RewardsIcons::Find(std::string_view rewardId) const {
    // A linear search in file order; with a repeated id the first entry wins.
    for (const IconData& entry : Icons)
        if (entry.RewardId == rewardId) return entry.Icon;
    return nullptr;
}

void RewardsIcons::SetIcon(const Engine::Ref<Engine::Image>& image, std::string_view rewardId) const {
    // An id that is not found sets a null sprite, which clears the icon shown before.
    if (image) image->SetSprite(Find(rewardId));
}

std::shared_ptr<RewardsIcons> RewardsIcons::Parse(std::string_view text) {
    auto icons = std::make_shared<RewardsIcons>();
    // With exceptions off, text that does not parse gives a discarded value; it is no object, so
    // the test below catches it.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto list = json.is_object() ? json.find("Icons") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        Engine::Log::Error("[Rewards] The reward icons do not read; rewards are drawn without icons.");
        return icons;
    }
    for (const auto& entry : *list) {
        const auto id = entry.is_object() ? entry.find("RewardId") : entry.end();
        // The end test comes before `id` is read, since an end iterator must not be dereferenced.
        // A bad entry costs only itself.
        if (!entry.is_object() || id == entry.end() || !id->is_string() || !entry.contains("Icon")) {
            Engine::Log::Error("[Rewards] A reward icon entry has no id or no icon; left out.");
            continue;
        }
        const std::string rewardId = id->get<std::string>();
        // The id goes into the label given to the picture reader, which ties the label to this
        // entry.
        icons->Icons.push_back({rewardId, PixelPicture::Read(entry["Icon"], "reward icon " + rewardId)});
    }
    return icons;
}

std::shared_ptr<RewardsIcons> RewardsIcons::BuiltIn() {
    const auto text = Engine::Resources::LoadText("RewardsIcons");
    if (!text) {
        Engine::Log::Error("[Rewards] The built-in reward icons are missing; rewards are drawn without icons.");
        return std::make_shared<RewardsIcons>();
    }
    return Parse(*text);
}

} // namespace Client::Runtime
