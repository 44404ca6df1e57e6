/*
 * Turns JSON text into three pairs of chest pictures and picks a pair by a milestone's position in
 * the streak. BuiltIn loads the text resource and hands it to Parse; neither returns null, so a
 * failed read shows up as empty pictures.
 */
#include "game/Sources/Runtime/Activities/RestartLevelPopup/StreakChestIcons.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Configuration/Pictures/PixelPicture.h"

namespace Client::Runtime {

int StreakChestIcons::GetChestIndex(int currentStreakIndex, int streakPointsCount) {
    // The count test also keeps the divisor below from being zero when there is a single
    // milestone.
    if (streakPointsCount <= 1 || currentStreakIndex >= streakPointsCount - 1) return 2;
    // With 6 milestones, index 1 gives 0.2 and entry 0, index 2 gives 0.4 and entry 1; index 5 has
    // already returned 2.
    return static_cast<float>(currentStreakIndex) / static_cast<float>(streakPointsCount - 1) >= 0.4f ? 1 : 0;
}

std::shared_ptr<StreakChestIcons> StreakChestIcons::Parse(std::string_view text) {
    auto icons = std::make_shared<StreakChestIcons>();
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and ends in the error branch.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto list = json.is_object() ? json.find("Icons") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        Engine::Log::Error("[Streak] The chest icons do not read; chests are drawn without pictures.");
        return icons;
    }
    for (std::size_t n = 0; n < icons->Icons.size() && n < list->size(); ++n) {
        const nlohmann::json& entry = (*list)[n];
        // A skipped entry still uses up its position, so later pictures keep their own index.
        if (!entry.is_object()) continue;
        const std::string what = "streak chest " + std::to_string(n);
        if (entry.contains("Closed")) icons->Icons[n].Closed = PixelPicture::Read(entry["Closed"], what + " closed");
        if (entry.contains("Opened")) icons->Icons[n].Opened = PixelPicture::Read(entry["Opened"], what + " opened");
    }
    return icons;
}

std::shared_ptr<StreakChestIcons> StreakChestIcons::BuiltIn() {
    const auto text = Engine::Resources::LoadText("StreakChestIcons");
    if (!text) {
        Engine::Log::Error("[Streak] The built-in chest icons are missing; chests are drawn without pictures.");
        return std::make_shared<StreakChestIcons>();
    }
    return Parse(*text);
}

} // namespace Client::Runtime
