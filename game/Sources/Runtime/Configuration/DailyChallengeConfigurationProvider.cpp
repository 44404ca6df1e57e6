/*
 * Finds the month of daily-challenge levels by trying its sources in turn and keeps the first that
 * loads. Later calls return the kept month until ForgetHeld clears it.
 */
#include "game/Sources/Runtime/Configuration/DailyChallengeConfigurationProvider.h"

#include "engine/Core/Log.h"
#include "engine/Storage/Resources.h"
#include "engine/Time/DateTime.h"

namespace Client::Runtime {

std::shared_ptr<const DailyChallengeConfiguration> DailyChallengeConfigurationProvider::LoadConfiguration(
    const std::string& fileName) {
    const std::optional<std::string> text = Engine::Resources::LoadText(fileName);
    std::optional<DailyChallengeConfiguration> month = text ? DailyChallengeConfiguration::Parse(*text) : std::nullopt;
    if (!month) {
        Engine::Log::Error("Failed to load JSON file: {}", fileName);
        return nullptr;
    }
    return std::make_shared<const DailyChallengeConfiguration>(std::move(*month));
}

std::shared_ptr<const DailyChallengeConfiguration> DailyChallengeConfigurationProvider::GetConfiguration() {
    if (m_held) return m_held;
    if (auto downloaded = Downloaded()) return m_held = std::move(downloaded);
    // LoadConfiguration logs a missing month as an error even though the default below may still
    // answer.
    if (auto month = LoadConfiguration(DailyChallengeConfiguration::MonthResourceName(Engine::DateTime::Now().Month())))
        return m_held = std::move(month);
    // When the default fails too, null is stored, which counts as nothing held: the next call goes
    // through the sources again.
    return m_held = LoadConfiguration(std::string(DailyChallengeConfiguration::DefaultResourceName));
}

} // namespace Client::Runtime
