/*
 * Keeps saved levels as JSON files in the application's persistent data folder. Both named loaders
 * go through TryLoad, which answers null when there is no usable record, so a caller has one
 * result to test. Write stores the text made by Serialize through AtomicFile and reports success
 * as a bool. File errors are logged here rather than passed on as exceptions.
 */
#include "game/Sources/Runtime/Configuration/LevelSave/SavedLevel.h"

#include <system_error>

#include "engine/App/Application.h"
#include "engine/App/Runtime.h"
#include "engine/Core/Log.h"
#include "engine/Io/AtomicFile.h"

namespace Client::Runtime::SavedLevel {
namespace fs = std::filesystem;

fs::path Folder() { return Engine::Runtime::Current().App().PersistentDataPath(); }

namespace {

// Renaming replaces an earlier .corrupt file of the same name, so one such copy is kept per save.
// If the rename fails, the fallback is to delete the file.
void MoveAside(const fs::path& path) {
    fs::path aside = path;
    aside += ".corrupt";
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        Engine::Log::Error("The saved level {} can't be moved aside: {}", path.string(), error.message());
        fs::remove(path, error);
    }
}

} // namespace

std::shared_ptr<SavedLevelConfiguration> TryLoad(const fs::path& path) {
    const Engine::FileReadResult read = Engine::AtomicFile::Read(path);
    if (read.Missing()) return nullptr;
    // An unreadable file stays in place; only text that fails to parse is moved aside.
    if (!read.Ok()) {
        Engine::Log::Error("The saved level {} can't be read: {}", path.string(), read.error);
        return nullptr;
    }
    // An empty file reads as an empty record, as "null" does.
    const bool blank = read.content.find_first_not_of(" \t\r\n") == std::string::npos;
    // The false argument makes a parse error come back as a discarded value instead of an
    // exception.
    nlohmann::ordered_json json = blank ? nlohmann::ordered_json() : nlohmann::ordered_json::parse(read.content, nullptr, false);
    if (json.is_discarded()) {
        Engine::Log::Error("The saved level {} is not JSON; it is moved aside to {}.corrupt", path.string(),
                           path.filename().string());
        MoveAside(path);
        return nullptr;
    }
    auto saved = std::make_shared<SavedLevelConfiguration>();
    // Null and other non-object JSON skip the conversion and leave a default record for the check
    // below.
    if (json.is_object()) json.get_to(*saved);
    if (!saved->LevelConfiguration) {
        Engine::Log::Error("Level Configuration in saved level configuration is null!");
        return nullptr;
    }
    return saved;
}

std::shared_ptr<SavedLevelConfiguration> TryLoadJourneyLevel() { return TryLoad(Folder() / JourneyFileName); }

std::shared_ptr<SavedLevelConfiguration> TryLoadDailyChallengeLevel(const std::string& fileName) {
    return TryLoad(Folder() / fileName);
}

std::string Serialize(const SavedLevelConfiguration& saved) {
    nlohmann::ordered_json json;
    to_json(json, saved);
    return json.dump();
}

bool Write(const fs::path& path, const SavedLevelConfiguration& saved) {
    const Engine::FileWriteResult written = Engine::AtomicFile::Write(path, Serialize(saved));
    if (!written) Engine::Log::Error("The saved level {} can't be written: {}", path.string(), written.error);
    return written.ok;
}

void Delete(const fs::path& path) {
    std::error_code error;
    // Removing a file that does not exist sets no error, so a repeated delete logs nothing.
    fs::remove(path, error);
    if (error) Engine::Log::Error("The saved level {} can't be deleted: {}", path.string(), error.message());
}

} // namespace Client::Runtime::SavedLevel
