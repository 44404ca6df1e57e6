/*
 * Assembles a bot's save model from a drawn name, an avatar picked by the id and play figures
 * spread at random around those of the bot type. The identity fields are filled before the
 * behaviour lookup, so a bot of an unknown type still comes back with its name, avatar and type.
 */
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotCommand.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cmath>

#include "engine/Core/Log.h"
#include "engine/Math/Random.h"
#include "game/Sources/Runtime/Activities/Bots/Command/GenerateBotNameCommand.h"

namespace Client::Runtime {

std::string GenerateBotCommand::AvatarFor(const std::string& id) const {
    if (!m_avatars || m_avatars->Avatars.empty()) {
        Engine::Log::Error("Bot {}: there are no avatars; the bot has none", id);
        return {};
    }
    long long n = 0;
    const auto [end, error] = std::from_chars(id.data(), id.data() + id.size(), n);
    // from_chars stops at the first character that does not fit, so the end check is what rejects
    // an id such as "12a". By then n already holds 12, hence the reset to 0.
    if (error != std::errc() || end != id.data() + id.size() || n < 0) {
        Engine::Log::Error("Bot {}: the id is no decimal number; it takes the first avatar", id);
        n = 0;
    }
    // With 8 avatars the id "19" takes index 3. The same id gives the same avatar while the
    // collection keeps its size and order.
    return m_avatars->Avatars[static_cast<std::size_t>(n % static_cast<long long>(m_avatars->Avatars.size()))].AvatarId;
}

BotSaveModel GenerateBotCommand::Execute(const std::string& id, const BotEntityConfiguration& entry, const std::string& botType) const {
    BotSaveModel bot;
    bot.Id = id;
    bot.Name = m_name ? m_name->Execute(id, entry).value_or("") : "";
    bot.AvatarId = AvatarFor(id);
    bot.BotType = botType;
    const auto configuration = m_behaviour ? m_behaviour->Get() : nullptr;
    const BotBehaviorConfiguration* behaviour = nullptr;
    if (configuration)
        for (const auto& [key, candidate] : configuration->BotsBehavior)
            if (candidate.BotType == botType) {
                behaviour = &candidate;
                break;
            }
    if (!behaviour) {
        Engine::Log::Error("Bot {}: no behaviour of the bot type '{}'; it plays no levels", id, botType);
        return bot;
    }
    const float dispersion = behaviour->BotDispersion;
    const float u = Engine::Random::Range(-dispersion, dispersion);
    const float dayLevels = static_cast<float>(behaviour->BotDayLevels);
    // With 20 day levels and u = 0.13 the product 2.6 rounds to 3, which gives 23. The sum is a
    // double so that it can be clamped to the int range before the cast.
    const double levels = static_cast<double>(behaviour->BotDayLevels) + std::nearbyint(u * dayLevels);
    bot.BotDayLevels = std::isfinite(levels) ? static_cast<int>(std::clamp(levels, 0.0, static_cast<double>(INT32_MAX))) : 0;
    // A second draw, so the win rate varies independently of the day levels.
    const float v = Engine::Random::Range(-dispersion, dispersion);
    bot.BotLevelWinRate = behaviour->BotLevelWinrate + behaviour->BotLevelWinrate * v;
    return bot;
}

} // namespace Client::Runtime
