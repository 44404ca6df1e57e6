/*
 * Does the file and resource access beneath the record templates of the header. Failures are
 * logged here and turned into an empty result or false, so callers need only test for absence.
 */
#include "game/Sources/Runtime/Configuration/Features/FeatureRecord.h"

#include <system_error>

#include "engine/Io/AtomicFile.h"
#include "engine/Storage/Resources.h"

namespace Client::Runtime::FeatureRecord {

std::optional<std::string> LoadResourceText(std::string_view name) {
    std::optional<std::string> text = Engine::Resources::LoadText(name);
    if (!text) Engine::Log::Error("Failed to load JSON file: {}", name);
    return text;
}

bool SnapshotFile::Exists() const {
    std::error_code error;
    // The error_code overload reports a failed query as false instead of throwing; a directory at
    // that path is false too.
    return std::filesystem::is_regular_file(m_path, error);
}

std::optional<RecordJson::Json> SnapshotFile::ReadJson() const {
    const Engine::FileReadResult read = Engine::AtomicFile::Read(m_path);
    // Tested before Ok because having no snapshot yet is a normal state and is not logged.
    if (read.Missing()) return std::nullopt;
    if (!read.Ok()) {
        Engine::Log::Error("Snapshot {} cannot be read, served as none: {}", m_name, read.error);
        return std::nullopt;
    }
    std::string error;
    std::optional<RecordJson::Json> json = RecordJson::ParseText(read.content, error);
    // A text such as [1] parses without an error, so the message for the log is set here.
    if (json && !json->is_object()) error = "the text is not a JSON object";
    if (!json || !json->is_object()) {
        Engine::Log::Error("Snapshot {} is damaged, served as none: {}", m_name, error);
        return std::nullopt;
    }
    return json;
}

bool SnapshotFile::WriteText(std::string_view text) const {
    const Engine::FileWriteResult written = Engine::AtomicFile::Write(m_path, text);
    if (!written) Engine::Log::Error("Snapshot {} was not written: {}", m_name, written.error);
    return written.ok;
}

void SnapshotFile::Delete() const {
    std::error_code error;
    std::filesystem::remove(m_path, error);
    // Removing a file that does not exist sets no error, so deleting twice logs nothing.
    if (error) Engine::Log::Error("Snapshot {} was not deleted: {}", m_name, error.message());
}

} // namespace Client::Runtime::FeatureRecord
