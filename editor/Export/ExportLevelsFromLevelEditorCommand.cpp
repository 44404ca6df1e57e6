/*
 * Turns the game's cached level files into a CSV table. The command loads three records into its
 * members, runs the writer and drops the records again. The writer builds the whole text in
 * memory, stops adding lines at the first failure, and then writes the file once. It takes the
 * order and the chapters from the members, so both must be loaded before it is called.
 */
#include "editor/Export/ExportLevelsFromLevelEditorCommand.h"

#include <string>

#include <fmt/format.h>

#include "editor/Export/LevelsCsv.h"
#include "editor/Export/LoadJsonConfig.h"
#include "editor/Level/LevelEditorConst.h"
#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"

namespace Client::LevelEditor {

using Runtime::ChaptersConfiguration;
using Runtime::LevelsConfiguration;
using Runtime::LevelsOrderConfiguration;

void ExportLevelsFromLevelEditorCommand::Execute() {
    const std::filesystem::path& folder = Engine::Application::Current().PersistentDataPath();
    m_levelsConfiguration = LoadJsonConfig<LevelsConfiguration>(LevelsFileName, folder);
    m_levelsOrderConfiguration = LoadJsonConfig<LevelsOrderConfiguration>(LevelsOrderConfiguration::FileName, folder);
    m_chaptersConfiguration = LoadJsonConfig<ChaptersConfiguration>(ChaptersConfiguration::FileName, folder);
    // The result can be ignored here: the writer has logged any failure itself, and the records
    // are released either way.
    WriteLevelsToCsv(LevelEditorConst::FullPath(CsvFileName), m_levelsConfiguration);
    m_levelsConfiguration.reset();
    m_levelsOrderConfiguration.reset();
    m_chaptersConfiguration.reset();
}

// Called outside Execute, while the members are empty, it writes the header alone and returns
// false, even when given levels.
bool ExportLevelsFromLevelEditorCommand::WriteLevelsToCsv(const std::filesystem::path& filePath,
                                                          const std::optional<LevelsConfiguration>& levels) {
    std::string text(LevelsCsv::Header);
    text += '\n';
    std::string failure;
    // The inputs are tested in turn and only the first gap is named: with both the order and the
    // chapters absent, the reason speaks of the order.
    if (!levels || !levels->Levels)
        failure = fmt::format("there are no journey levels ({} was not loaded)", LevelsFileName);
    else if (!m_levelsOrderConfiguration)
        failure = fmt::format("there is no levels order ({} was not loaded)", LevelsOrderConfiguration::FileName);
    else if (!m_chaptersConfiguration)
        failure = fmt::format("there are no chapters ({} was not loaded)", ChaptersConfiguration::FileName);
    else {
        const LevelsCsv::ChapterNumbers chapters(*m_levelsOrderConfiguration, *m_chaptersConfiguration);
        // Room for 256 bytes a level cuts down on reallocation and is no limit, as the string
        // grows past it when needed.
        text.reserve(text.size() + levels->Levels->size() * 256);
        // Counts from 0 in the levels file and serves only the message about an empty level; the
        // position below counts in the levels order instead.
        std::size_t index = 0;
        for (const auto& level : *levels->Levels) {
            if (!level) {
                failure = fmt::format("level {} of the journey levels is empty", index);
                break;
            }
            const int position = chapters.Position(level->Id());
            // Chapter numbers start at 0, so a missing chapter shows as an empty optional and not
            // as a zero.
            const std::optional<int> chapter = chapters.ChapterOf(position);
            if (!chapter) {
                failure = fmt::format("level '{}' at position {} of the levels order falls in no chapter",
                                      level->Id().value_or(""), position);
                break;
            }
            LevelsCsv::AppendLine(text, *level, *chapter);
            ++index;
        }
    }
    const Engine::FileWriteResult written = Engine::AtomicFile::Write(filePath, text);
    // A stopped export whose write fails as well logs two errors; either one alone makes the
    // result false.
    if (!failure.empty()) Engine::Log::Error("Failed to write CSV: {}", failure);
    if (!written) Engine::Log::Error("Failed to write CSV: {}", written.error);
    if (!failure.empty() || !written) return false;
    Engine::Log::Info("CSV file saved: {}", filePath.string());
    return true;
}

} // namespace Client::LevelEditor
