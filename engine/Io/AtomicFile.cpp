/*
 * Replaces files so that a reader finds either the old content or the new, and cleans up what
 * killed processes left behind. The writer's constructor puts the bytes in a temporary file beside
 * the target and syncs it; Commit renames it over the target, and the destructor deletes it if
 * neither Commit nor Abandon was called. The temporary name carries the process id, which the
 * cleanup reads back to tell whether the owner still runs. System errors are reported as text in
 * results or in the log.
 */
#include "engine/Io/AtomicFile.h"

#include <atomic>
#include <chrono>
#include <cerrno>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

#include "engine/Core/Log.h"

namespace Engine {

namespace {

// "\"<path>\": <what>" (built by appending: g++ 12 misreports -Wrestrict on literal + string).
std::string Quoted(const std::filesystem::path& path, std::string_view what) {
    std::string text;
    text += '"';
    text += path.string();
    text += "\": ";
    text += what;
    return text;
}

std::string Describe(const std::filesystem::path& path, std::string_view step, int error) {
    std::string what(step);
    what += " failed: ";
    what += std::strerror(error);
    return Quoted(path, what);
}

// A bare name such as "save.json" has an empty parent, which can't be opened as a folder, so "."
// stands in for it.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
    const std::filesystem::path parent = path.parent_path();
    return parent.empty() ? std::filesystem::path(".") : parent;
}

// File times come from the kernel's coarse clock, a few milliseconds behind now(): a second's
// margin keeps a file this process writes at once from reading as older than its start.
const std::filesystem::file_time_type s_processStart =
    std::filesystem::file_time_type::clock::now() - std::chrono::seconds(1);

constexpr std::string_view TemporaryMark = ".tmp-";

// At most 18 digits, so the number built from them always fits a 64-bit long.
bool AllDigits(std::string_view text) noexcept {
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

// Signal 0 delivers nothing and only tests that the process exists; EPERM means it does but
// belongs to another user. Ids of 0 or less are refused because kill would take them as process
// groups, and larger ones because they don't fit pid_t.
bool ProcessRuns(long pid) noexcept {
    if (pid <= 0 || pid > 0x7fffffffL) return false;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

// For "save.json" in process 123 this gives ".save.json.tmp-123-0", then "-1" and so on. The
// atomic counter keeps threads apart and the id keeps processes apart. The folder is the target's
// own because rename can't cross file systems.
std::filesystem::path TemporaryName(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::string name(1, '.');
    name += target.filename().string();
    // Must stay equal to TemporaryMark, or IsTemporaryName no longer recognises these files.
    name += ".tmp-";
    name += std::to_string(::getpid());
    name += '-';
    name += std::to_string(counter.fetch_add(1, std::memory_order_relaxed));
    return FolderOf(target) / name;
}

// One write may take fewer bytes than asked: if 4 of 10 are written, the loop goes on with the
// other 6. A call interrupted by a signal is repeated. The error is set only when the result is
// false.
bool WriteAll(int fd, std::string_view bytes, int& error) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

// Syncing a folder makes a rename inside it durable. Returns 0 or the errno, saved before close
// can change it.
int SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int error = 0;
    if (::fsync(fd) != 0) error = errno;
    ::close(fd);
    return error;
}

} // namespace

AtomicFileWriter::AtomicFileWriter(std::filesystem::path target, std::string_view bytes)
    : m_target(std::move(target)), m_temporary(TemporaryName(m_target)) {
    // A path such as "saves/" ends without a file name. Setting m_done tells the destructor that
    // there is no temporary file to delete.
    if (m_target.filename().empty()) {
        m_error = Quoted(m_target, "not a file name");
        m_done = true;
        return;
    }
    // A name can be taken by the stale temporary file of a killed process that had the
    // same id; the next name is tried then.
    int fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    // O_EXCL makes open fail on an existing name instead of writing into another file. Each try
    // takes the next counter value, up to 1000 tries in all; an error other than EEXIST ends the
    // loop.
    for (int attempt = 1; fd < 0 && errno == EEXIST && attempt < 1000; ++attempt) {
        m_temporary = TemporaryName(m_target);
        fd = ::open(m_temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    }
    if (fd < 0) {
        m_error = Describe(m_target, "creating the temporary file", errno);
        m_done = true;
        return;
    }
    int error = 0;
    const char* step = nullptr;
    // An existing regular file passes its permissions on, so replacing a 0640 file leaves it 0640.
    // A new file keeps the mode from open, 0666 less the umask. From here on step names the first
    // failure, and the later steps are skipped once it is set.
    struct stat existing {};
    if (::stat(m_target.c_str(), &existing) == 0 && S_ISREG(existing.st_mode) &&
        ::fchmod(fd, existing.st_mode & 07777) != 0) {
        error = errno;
        step = "copying the file mode";
    }
    if (!step && !WriteAll(fd, bytes, error)) step = "writing";
    // The bytes must be on disk before Commit renames the file, or a crash could leave the
    // target's name on incomplete content.
    if (!step && ::fsync(fd) != 0) {
        error = errno;
        step = "syncing";
    }
    // The descriptor is closed even after a failure, but an error from close counts only if no
    // earlier step failed, so the first cause is the one reported.
    if (::close(fd) != 0 && !step) {
        error = errno;
        step = "closing";
    }
    if (step) {
        m_error = Describe(m_target, step, error);
        ::unlink(m_temporary.c_str());
        m_done = true;
    }
}

AtomicFileWriter::~AtomicFileWriter() {
    if (!m_done) ::unlink(m_temporary.c_str());
}

FileWriteResult AtomicFileWriter::Commit() {
    if (!Ok()) return {false, m_error};
    if (m_done) return {false, Quoted(m_target, "the write was already finished")};
    // Set before the rename, so the destructor leaves the path alone and a second Commit is
    // refused. A failed rename therefore has to delete the temporary file itself.
    m_done = true;
    if (::rename(m_temporary.c_str(), m_target.c_str()) != 0) {
        m_error = Describe(m_target, "renaming", errno);
        ::unlink(m_temporary.c_str());
        return {false, m_error};
    }
    // The new content is in place; a failed folder sync only weakens durability after a crash.
    if (const int error = SyncFolder(FolderOf(m_target)); error != 0)
        Log::Warning("{}", Describe(m_target, "syncing the folder", error));
    return {true, {}};
}

// Only marks the writer as finished: the temporary file stays in the folder, and a later Commit
// fails.
void AtomicFileWriter::Abandon() noexcept { m_done = true; }

// If the constructor failed, Commit returns that error, so one result covers both stages.
FileWriteResult AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes) {
    AtomicFileWriter writer(path, bytes);
    return writer.Commit();
}

FileReadResult AtomicFile::Read(const std::filesystem::path& path) {
    FileReadResult result;
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // A missing folder on the way to the file gives ENOENT too and also reads as Missing.
        if (errno == ENOENT) return result; // Missing
        result.status = FileReadStatus::Unreadable;
        result.error = Describe(path, "opening", errno);
        return result;
    }
    struct stat info {};
    // A folder can be opened for reading, so it is turned away here and not by open.
    if (::fstat(fd, &info) == 0 && !S_ISREG(info.st_mode)) {
        ::close(fd);
        result.status = FileReadStatus::Unreadable;
        result.error = Quoted(path, "not a regular file");
        return result;
    }
    std::string content;
    // The size is only a hint for the allocation. The loop reads until read returns 0, so a file
    // that has grown since is still read to its end.
    if (info.st_size > 0) content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            result.status = FileReadStatus::Unreadable;
            // The text is built before close, which could overwrite errno.
            result.error = Describe(path, "reading", errno);
            ::close(fd);
            return result;
        }
        if (count == 0) break;
        content.append(buffer, static_cast<std::size_t>(count));
    }
    ::close(fd);
    result.status = FileReadStatus::Ok;
    result.content = std::move(content);
    return result;
}

std::filesystem::file_time_type AtomicFile::ProcessStart() noexcept { return s_processStart; }

// Takes apart the names made by TemporaryName: ".save.json.tmp-123-4" gives pid 123. The pid is
// written only when the result is true.
bool AtomicFile::IsTemporaryName(std::string_view name, long& pid) noexcept {
    // The last mark counts, as the target's own name may contain ".tmp-" too. It must start at
    // index 2 or later, which leaves at least one character for the target's name after the
    // leading dot.
    const std::size_t mark = name.rfind(TemporaryMark);
    if (name.size() < 2 || name.front() != '.' || mark == std::string_view::npos || mark < 2) return false;
    const std::string_view numbers = name.substr(mark + TemporaryMark.size());
    const std::size_t dash = numbers.find('-');
    if (dash == std::string_view::npos) return false;
    const std::string_view pidText = numbers.substr(0, dash);
    if (!AllDigits(pidText) || !AllDigits(numbers.substr(dash + 1))) return false;
    pid = 0;
    for (char c : pidText) pid = pid * 10 + (c - '0');
    return true;
}

// Deletes a file only if its name fits, it is a regular file, it is older than the given time and
// its process is gone. Returns the number deleted; a folder that doesn't exist gives 0 without a
// warning.
std::size_t AtomicFile::RemoveStaleTemporaries(const std::filesystem::path& folder,
                                               std::filesystem::file_time_type olderThan) {
    namespace fs = std::filesystem;
    std::size_t removed = 0;
    std::error_code error;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    if (error) {
        if (error != std::errc::no_such_file_or_directory)
            Log::Warning("Stale temporary files in \"{}\" not looked for: {}", folder.string(), error.message());
        return 0;
    }
    const long self = static_cast<long>(::getpid());
    for (; it != fs::directory_iterator(); it.increment(error)) {
        if (error) break;
        const fs::path path = it->path();
        long pid = 0;
        // Files with this process's own id are skipped, as a writer may still be using them.
        if (!IsTemporaryName(path.filename().string(), pid) || pid == self) continue;
        std::error_code fileError;
        // The link itself is examined, not its target, so a symbolic link with a fitting name is
        // left alone.
        if (!fs::is_regular_file(fs::symlink_status(path, fileError))) continue;
        const fs::file_time_type changed = fs::last_write_time(path, fileError);
        // An id that now belongs to an unrelated process also keeps the file; it can go in a later
        // run.
        if (fileError || changed >= olderThan || ProcessRuns(pid)) continue;
        // When the file has already vanished, remove returns false without an error, and nothing
        // is counted or logged.
        if (fs::remove(path, fileError)) {
            ++removed;
            Log::Info("Removed the stale temporary file \"{}\" of the stopped process {}", path.string(), pid);
        } else if (fileError) {
            Log::Warning("The stale temporary file \"{}\" can't be removed: {}", path.string(), fileError.message());
        }
    }
    if (error) Log::Warning("Looking for stale temporary files in \"{}\" stopped: {}", folder.string(), error.message());
    return removed;
}

std::size_t AtomicFile::RemoveStaleTemporariesUnder(const std::filesystem::path& folder,
                                                    std::filesystem::file_time_type olderThan) {
    namespace fs = std::filesystem;
    // The walk below yields only what is inside the folder, so the folder itself is handled first.
    std::size_t removed = RemoveStaleTemporaries(folder, olderThan);
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied, error);
    // Links to folders are not followed, so the walk stays inside the tree. An error ends it
    // quietly, and the count so far is returned.
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        std::error_code typeError;
        if (fs::is_directory(fs::symlink_status(it->path(), typeError))) removed += RemoveStaleTemporaries(it->path(), olderThan);
    }
    return removed;
}

} // namespace Engine
