/*
 * Lets the profile decide first whether there is anything to convert, and fetches the
 * configuration only then. Each early return leaves the profile as it was, since the single write
 * is the last statement. A period that ends today still counts as running, so the conversion waits
 * until tomorrow.
 */
#include "game/Sources/Runtime/System/PlayerProfile/UpdateOldProfileValuesCommand.h"

#include <exception>

#include "engine/Core/Log.h"
#include "game/Sources/Runtime/Configuration/GameConfigurationProvider.h"
#include "game/Sources/Runtime/Configuration/PlayerProfile/PlayerProfile.h"

namespace Client::Runtime {

void UpdateOldProfileValuesCommand::Execute() {
    if (!m_profile) return;
    // Only the permanent flag keeps HasNoAds true once the dated period is over.
    if (!m_profile->HasNoAds() || m_profile->NoAdsEndDate() >= Engine::DateTime::Today()) return;
    // Stays null without a provider, so that case ends in the null check below.
    std::shared_ptr<const GameConfiguration> configuration;
    try {
        if (m_gameConfiguration) configuration = m_gameConfiguration->Configuration();
    } catch (const std::exception& error) {
        Engine::Log::Error("Old profile values: the game configuration is not available: {}", error.what());
        return;
    }
    if (!configuration) {
        Engine::Log::Error("Old profile values: no game configuration; the permanent ad-free flag is kept");
        return;
    }
    m_profile->UpdateNoAds(configuration->NoAdsDays);
}

} // namespace Client::Runtime
