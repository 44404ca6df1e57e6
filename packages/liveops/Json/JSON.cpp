/*
 * Holds the parts of the JSON file writing that do not depend on the record type: the reused text
 * buffer, the write itself and the failure report.
 */
#include "packages/liveops/Json/JSON.h"

#include "engine/Core/Log.h"

namespace SolVendar::LiveOpsSdk {

// Each call on a thread returns the same string, emptied, so text from an earlier call is gone
// once this is called again.
std::string& JSON::TextBuffer() {
    constexpr std::size_t KeptCapacity = 4 * 1024 * 1024;
    thread_local std::string text;
    // clear() keeps the capacity, so only the swap gives memory back: a buffer of 5 MiB is freed
    // here, one of 3 MiB is reused.
    if (text.capacity() > KeptCapacity) std::string().swap(text);
    text.clear();
    return text;
}

void JSON::WriteFile(const std::filesystem::path& filePath, std::string_view text) {
    const std::filesystem::path folder = filePath.parent_path();
    // A bare file name has an empty parent path, and there is no folder to make for it.
    if (!folder.empty()) std::filesystem::create_directories(folder);
    const Engine::FileWriteResult written = Engine::AtomicFile::Write(filePath, text);
    if (!written) throw Engine::IoError("Could not write \"" + filePath.string() + "\": " + written.error);
}

void JSON::LogWriteFailure(ILiveOpsLogger& logger, const std::exception_ptr& error) {
    logger.Log("[SVDLiveOps] Exception during serialization to file.");
    Engine::Log::Exception(error);
}

} // namespace SolVendar::LiveOpsSdk
