#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

struct FileWriteResult {
    bool ok = false;
    std::string error; // empty on success

    explicit operator bool() const noexcept { return ok; }
};

enum class FileReadStatus { Ok, Missing, Unreadable };

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Missing;
    std::string content; // the bytes when Ok
    std::string error;   // why, when Unreadable

    bool Ok() const noexcept { return status == FileReadStatus::Ok; }
    bool Missing() const noexcept { return status == FileReadStatus::Missing; }
    explicit operator bool() const noexcept { return Ok(); }
};

// One write of a whole file, split in its two halves. The constructor writes the bytes to a
// new temporary file in the target's folder and syncs it; Commit renames it over the target
// and syncs the folder. Until Commit the target keeps its old content; a destroyed writer
// that was not committed removes its temporary file.
class AtomicFileWriter final {
public:
    AtomicFileWriter(std::filesystem::path target, std::string_view bytes);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    bool Ok() const noexcept { return m_error.empty(); } // the temporary file is written and synced
    const std::string& Error() const noexcept { return m_error; }
    const std::filesystem::path& TemporaryPath() const noexcept { return m_temporary; }

    FileWriteResult Commit();
    // Leaves the temporary file behind, as a process stopped before the rename would.
    void Abandon() noexcept;

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::string m_error;
    bool m_done = false;
};

// Whole-file writes that never leave a partial target, and reads that tell a missing file
// from an unreadable one. Expected failures are results, never exceptions.
class AtomicFile final {
public:
    // Temporary file in the same folder, write, flush, fsync, rename, fsync of the folder.
    // The folder must exist. A new file gets mode 0666 less the umask; a replaced file keeps
    // its mode.
    static FileWriteResult Write(const std::filesystem::path& path, std::string_view bytes);
    static FileReadResult Read(const std::filesystem::path& path);

    // Removes from `folder` (not its subfolders) the temporary files that writes of stopped
    // processes left: only regular files named as this helper names them
    // (".<name>.tmp-<pid>-<n>"), last changed before `olderThan`, whose pid is neither this
    // process's nor that of a running process. Each removal is logged; returns their number.
    // A missing folder removes nothing. Never throws.
    static std::size_t RemoveStaleTemporaries(const std::filesystem::path& folder,
                                              std::filesystem::file_time_type olderThan = ProcessStart());
    // The same in `folder` and every folder below it (symbolic links are not followed).
    static std::size_t RemoveStaleTemporariesUnder(const std::filesystem::path& folder,
                                                   std::filesystem::file_time_type olderThan = ProcessStart());
    // A second before this process loaded the helper, so before any write of its own even on
    // the file system's coarse clock.
    static std::filesystem::file_time_type ProcessStart() noexcept;
    // Whether `name` is a temporary file name of this helper, and its pid.
    static bool IsTemporaryName(std::string_view name, long& pid) noexcept;

    AtomicFile() = delete;
};

} // namespace Engine
