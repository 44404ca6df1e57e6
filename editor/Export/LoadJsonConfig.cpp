/*
 * Reads the whole text of a configuration file for the template that parses it, and logs each
 * failure on the spot, so an empty result needs no further report from the caller.
 */
#include "editor/Export/LoadJsonConfig.h"

#include <utility>

#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"

namespace Client::LevelEditor::Detail {

std::optional<std::string> ReadJsonConfigText(const std::filesystem::path& path) {
    Engine::FileReadResult file = Engine::AtomicFile::Read(path);
    if (file.Ok()) return std::move(file.content);
    if (file.Missing())
        Engine::Log::Error("Failed to load JSON file: {}", path.string());
    else
        Engine::Log::Error("Failed to load JSON file: {} ({})", path.string(), file.error);
    return std::nullopt;
}

void LogJsonConfigFailure(const std::filesystem::path& path) {
    Engine::Log::Error("Failed to load JSON file: {}", path.string());
}

} // namespace Client::LevelEditor::Detail
