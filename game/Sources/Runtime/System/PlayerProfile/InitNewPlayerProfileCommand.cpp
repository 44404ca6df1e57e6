/*
 * Fills a new profile with its starting avatar, lives, coins, boosters, league and avatar unlocks,
 * then reports the starting balances to analytics. Configuration problems are handled piecemeal: a
 * missing part is logged and its fields are left as they were, while the other parts are still
 * applied. The profile is written completely before the first event goes out, and the events carry
 * the configured values that were set.
 */
#include "game/Sources/Runtime/System/PlayerProfile/InitNewPlayerProfileCommand.h"

#include <array>
#include <exception>
#include <utility>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/Features/LeaguesConfiguration.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"
#include "game/Sources/Runtime/System/PlayerProfile/ProfileAnalytics.h"

namespace Client::Runtime {

namespace {

constexpr const char* Screen = "Loading";
constexpr const char* Seed = "seed";

// One row ties together the type sent to analytics, the name looked up in the configuration and
// the profile setter, so a further booster needs a new row and a matching array size.
struct Booster {
    BoosterType type;
    const char* name;
    void (PlayerProfile::*set)(int);
};
constexpr std::array<Booster, 3> Boosters = {{
    {BoosterType::Hammer, "Hammer", &PlayerProfile::SetHammerPowerupsNumber},
    {BoosterType::Shuffle, "Shuffle", &PlayerProfile::SetShufflePowerupsNumber},
    {BoosterType::Hand, "Hand", &PlayerProfile::SetHandPowerupsNumber},
}};

// A missing provider, an exception and a null configuration all reach the caller as null, so it
// has one case to handle. Exceptions not derived from std::exception still pass through.
std::shared_ptr<const GameConfiguration> ReadGameConfiguration(GameConfigurationProvider* provider) {
    if (!provider) return nullptr;
    try {
        return provider->Configuration();
    } catch (const std::exception& error) {
        Engine::Log::Error("New profile: the game configuration is not available: {}", error.what());
        return nullptr;
    }
}

// Takes the first league of the first set, so the order in the configuration decides where a new
// player starts. Whatever is missing on the way is logged and gives nullopt.
std::optional<std::string> FirstLeagueId(LeaguesConfigurationProvider* provider) {
    std::shared_ptr<const LeaguesConfiguration> configuration;
    if (provider) {
        try {
            configuration = provider->GetConfiguration();
        } catch (const std::exception& error) {
            Engine::Log::Error("New profile: the leagues configuration is not available: {}", error.what());
            return std::nullopt;
        }
    }
    if (!configuration) {
        Engine::Log::Error("New profile: no leagues configuration; the league id stays unset");
        return std::nullopt;
    }
    if (configuration->LeaguesSet.empty()) {
        Engine::Log::Error("New profile: the leagues configuration has no set; the league id stays unset");
        return std::nullopt;
    }
    const LeaguesSetConfiguration& set = configuration->LeaguesSet.front().second;
    if (set.Leagues.empty()) {
        Engine::Log::Error("New profile: the league set '{}' has no league; the league id stays unset",
                           configuration->LeaguesSet.front().first);
        return std::nullopt;
    }
    return set.Leagues.front().LeagueId;
}

} // namespace

InitNewPlayerProfileCommand::InitNewPlayerProfileCommand(std::shared_ptr<PlayerProfile> profile,
                                                         std::shared_ptr<GameConfigurationProvider> gameConfiguration,
                                                         std::shared_ptr<LeaguesConfigurationProvider> leaguesConfiguration,
                                                         std::shared_ptr<IProfileAnalytics> analytics)
    : m_profile(std::move(profile)), m_gameConfiguration(std::move(gameConfiguration)),
      m_leaguesConfiguration(std::move(leaguesConfiguration)), m_analytics(std::move(analytics)) {}

void InitNewPlayerProfileCommand::Execute() {
    if (!m_profile) {
        Engine::Log::Error("New profile: there is no profile to initialise");
        return;
    }
    PlayerProfile& profile = *m_profile;
    const std::shared_ptr<const GameConfiguration> game = ReadGameConfiguration(m_gameConfiguration.get());
    if (!game) Engine::Log::Error("New profile: no game configuration; avatar, lives, coins and boosters stay unset");

    // Points into the configuration, which the local shared pointer keeps alive until the method
    // ends. Null means there is no avatar list, which differs from an empty list further down.
    const OrderedMap<std::string, int>* avatars = game && game->AvatarsUnlock ? &*game->AvatarsUnlock : nullptr;
    if (game && (!avatars || avatars->empty()))
        Engine::Log::Error("New profile: the game configuration lists no avatar in AvatarsUnlock; the avatar stays unset");
    if (avatars && !avatars->empty()) profile.SetAvatarId(avatars->front().first);

    // The conditional yields a temporary optional, and binding it to a const reference keeps it
    // alive to the end of the method, where the analytics part reads it again.
    const std::optional<PlayerConfiguration>& player = game ? game->PlayerConfiguration : std::optional<PlayerConfiguration>();
    if (game && !player) Engine::Log::Error("New profile: the game configuration has no PlayerConfiguration; lives and coins stay unset");
    if (player) {
        profile.SetPlayerLives(player->InitialPlayerLives());
        profile.SetSoftCurrency(player->InitialSoftCurrency());
    }

    // Remembers which boosters were really set. If Shuffle has no entry, its slot stays empty and
    // only Hammer and Hand are reported.
    std::array<std::optional<int>, Boosters.size()> seeded;
    // Without a game configuration the loop does not run, so the single error above stands for all
    // the boosters.
    for (std::size_t i = 0; game && i < Boosters.size(); ++i) {
        const BoosterConfiguration* booster = game->Booster(Boosters[i].name);
        if (!booster) {
            Engine::Log::Error("New profile: BoostersConfiguration has no entry for {}; its count stays unset", Boosters[i].name);
            continue;
        }
        (profile.*Boosters[i].set)(booster->InitNumber);
        seeded[i] = booster->InitNumber;
    }

    // The setter is skipped when no league was found, leaving the profile's league id untouched.
    if (std::optional<std::string> leagueId = FirstLeagueId(m_leaguesConfiguration.get())) profile.SetLeagueId(std::move(leagueId));

    // Replaces the whole unlock map, also with an empty one when the list is empty. Avatars at
    // level 0 are entered as true and the others get no entry: levels a 0, b 5, c 0 give a and c.
    if (avatars) {
        OrderedMap<std::string, bool> unlocked;
        for (const auto& [avatarId, level] : *avatars)
            if (level == 0) unlocked.Set(avatarId, true);
        profile.AvatarsUnlockStatus = std::move(unlocked);
    }

    // Analytics is optional; by this point the profile is already complete without it.
    if (!m_analytics) return;
    // The test is on the optional, not the number, so a booster configured to start at 0 is still
    // reported.
    for (std::size_t i = 0; i < Boosters.size(); ++i)
        if (seeded[i]) m_analytics->SendBoosterUpdate({*seeded[i], Screen, Boosters[i].type, GameMode::Journey, Seed, -1});
    // Lives and coins are reported under the same condition as they were set, so no event is sent
    // for a balance that stayed unset.
    if (player) {
        m_analytics->SendLivesUpdate({player->InitialPlayerLives(), Screen, Seed, -1});
        m_analytics->SendCurrencyTransaction(
            {player->InitialSoftCurrency(), Screen, "initial_balance", std::nullopt, Seed, GameMode::Journey});
    }
}

} // namespace Client::Runtime
