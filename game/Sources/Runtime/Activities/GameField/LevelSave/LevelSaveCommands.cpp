/*
 * Picks the file name for the game mode and passes it to SavedLevel, which does the reading,
 * writing and deleting. Writers, loaders and the delete command must build the same name for the
 * same mode and date, or a save would be neither found nor removed. Both loaders send what they
 * read through Matching, which drops a record of another level and removes its file.
 */
#include "game/Sources/Runtime/Activities/GameField/LevelSave/LevelSaveCommands.h"

#include <string>

#include "engine/Core/Log.h"
#include "engine/Di/DiContainer.h"
#include "game/Sources/Runtime/Configuration/LevelConfigurationExtensions.h"
#include "game/Sources/Runtime/Configuration/LevelSave/SavedLevel.h"
#include "game/Sources/Runtime/System/GlobalConstants.h"

namespace Client::Runtime {
namespace {

// Without a date state the name is built from a default DateTime, so the daily writer, loader and
// delete still agree on one file.
std::string DailyFileName(const std::shared_ptr<DailyChallengeDateState>& date) {
    return DailyChallengeConstants::GetDailyChallengeSaveName(date ? date->Value() : Engine::DateTime());
}

// The IsEqual gate shared by both modes; a record of another level deletes the file.
std::shared_ptr<SavedLevelConfiguration> Matching(std::shared_ptr<SavedLevelConfiguration> saved,
                                                  const LevelConfiguration& level,
                                                  const std::filesystem::path& path) {
    if (!saved) return nullptr;
    if (LevelConfigurationExtensions::IsEqual(*saved->LevelConfiguration, level)) {
        // A slot index outside 0 to BanksCount - 1 costs only that entry, and the rest of the
        // record is still restored.
        std::erase_if(saved->SavedBanks, [](const auto& slot) {
            if (slot.first >= 0 && slot.first < GlobalConstants::BanksCount) return false;
            Engine::Log::Error("The saved hand's slot {} is no slot of the hand; it is left out", slot.first);
            return true;
        });
        return saved;
    }
    std::string message = "Saved level configuration ";
    message.append(saved->LevelConfiguration->Id().value_or(""));
    message.append(" doesn't match current level configuration ");
    message.append(level.Id().value_or(""));
    message.append(".Loading default level configuration");
    Engine::Log::Warning("{}", message);
    SavedLevel::Delete(path);
    return nullptr;
}

} // namespace

void WriteJourneyLevelSaveCommand::Execute(const SavedLevelConfiguration& saved) {
    SavedLevel::Write(SavedLevel::Folder() / SavedLevel::JourneyFileName, saved);
}

void WriteDailyChallengeSaveCommand::Execute(const SavedLevelConfiguration& saved) {
    SavedLevel::Write(SavedLevel::Folder() / DailyFileName(m_date), saved);
}

std::shared_ptr<const SavedLevelConfiguration> LoadJourneyGameSaveCommand::Execute(LevelConfiguration level) {
    return Matching(SavedLevel::TryLoadJourneyLevel(), level, SavedLevel::Folder() / SavedLevel::JourneyFileName);
}

std::shared_ptr<const SavedLevelConfiguration> LoadDailyChallengeSaveCommand::Execute(LevelConfiguration level) {
    // The name is built once, so the file read and the file deleted on a mismatch are the same
    // even if the date state changes in between.
    const std::string name = DailyFileName(m_date);
    return Matching(SavedLevel::TryLoadDailyChallengeLevel(name), level, SavedLevel::Folder() / name);
}

void DeleteLevelSaveCommand::Inject(Engine::DiContainer& container) {
    m_mode = container.TryResolve<GameModeState>();
    m_date = container.TryResolve<DailyChallengeDateState>();
}

void DeleteLevelSaveCommand::Execute() {
    // With no mode state bound this falls back to the journey file; a bound mode other than
    // Journey counts as daily.
    const bool daily = m_mode && m_mode->Value() != GameMode::Journey;
    SavedLevel::Delete(SavedLevel::Folder() / (daily ? DailyFileName(m_date) : std::string(SavedLevel::JourneyFileName)));
}

} // namespace Client::Runtime
