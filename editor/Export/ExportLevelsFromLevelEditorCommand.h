#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "game/Sources/Runtime/Configuration/ChaptersConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsConfiguration.h"
#include "game/Sources/Runtime/Configuration/LevelsOrderConfiguration.h"
#include "packages/behaviortree-engine/Core/Commands/ComponentCommand.h"

namespace Client::LevelEditor {

// Writes the journey levels that the game keeps in its persistent-data folder to "Levels.csv"
// in the editor's data path (LevelsCsv: the header, then one line per level in the levels
// file's order). Works on those cached files only, never on the editor's own stores.
// - The three files are read with LoadJsonConfig: "LevelsConfiguration.json",
//   "LevelsOrderConfiguration.json", "ChaptersConfiguration.json".
// - The file is replaced by one atomic write of the whole text, also when a failure stops the
//   export: it then holds the lines before the failure (the header alone when an input is
//   missing) and "Failed to write CSV: <reason>" is logged. A failure is a missing or unreadable
//   input, a level whose position falls in no chapter (-1 for one the order lacks) or a write
//   that fails. Otherwise "CSV file saved: <path>" is logged.
// Synchronous, on the main thread; the records are held only while the export runs.
class ExportLevelsFromLevelEditorCommand final : public Commands::Engine::ComponentCommand<> {
public:
    static constexpr std::string_view LevelsFileName = "LevelsConfiguration.json";
    static constexpr std::string_view CsvFileName = "Levels.csv";

    void Execute() override;

    // Writes `levels` with the held order and chapters; false when a failure stopped it.
    bool WriteLevelsToCsv(const std::filesystem::path& filePath, const std::optional<Runtime::LevelsConfiguration>& levels);

    std::optional<Runtime::LevelsConfiguration> m_levelsConfiguration;
    std::optional<Runtime::LevelsOrderConfiguration> m_levelsOrderConfiguration;
    std::optional<Runtime::ChaptersConfiguration> m_chaptersConfiguration;
};

} // namespace Client::LevelEditor
