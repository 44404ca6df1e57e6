#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "packages/platform/Analytics/Queue/BinaryExtensions.h"

namespace SolVendar::Analytics {

// A first-in, first-out queue of byte strings kept as a ring inside a file that only grows.
// - Header: 40 bytes at offset 0, five little-endian 64-bit integers: bufferSize (102400 in a
//   new file, doubled by each expansion), firstElementStart, lastUnringedElementEnd,
//   lastElementEnd, elementCount. The ring is [40, 40 + bufferSize). An element is a 32-bit
//   length L and L bytes. Wrapped (Ringed) when lastElementEnd < firstElementStart: the live
//   bytes run to lastUnringedElementEnd and go on from 40.
// - A new file appears complete: written as path + ".tmp" and renamed.
// - Every change writes its data first and the header last, so a crash loses at most the
//   change in progress. Writes are unbuffered, so each header write reaches the file at once
//   (what forceFlush asks for) whatever forceFlush says; nothing waits for the disk.
// - Add grows the ring (doubling) when the element would fill it exactly or overflow, and
//   again until the element lies inside the ring.
// - The header and every length are checked against the file: Initialize, ForEach and
//   Dequeue throw Engine::IoError for a header that doesn't describe the file, an offset
//   outside the ring, a length below 0 or past the live bytes, or more elements than bytes.
// Dequeue throws ArgumentOutOfRangeError (more than the count) or ArgumentError (negative).
class BinaryQueue final {
public:
    static constexpr std::int64_t HeaderSize = 40;
    static constexpr std::int64_t InitialBufferSize = 102400;

    BinaryQueue(bool forceFlush, std::filesystem::path path);
    ~BinaryQueue();
    BinaryQueue(const BinaryQueue&) = delete;
    BinaryQueue& operator=(const BinaryQueue&) = delete;

    void Initialize();
    void Add(std::string_view body);
    // Calls action once per element, oldest first, with a reader over exactly its body.
    void ForEach(const std::function<void(BinaryReader&)>& action);
    void Dequeue(std::int64_t count);
    void Delete();
    bool Exists() const;

    bool Ringed() const noexcept { return m_lastElementEnd < m_firstElementStart; }
    std::int64_t TotalFileSize() const noexcept { return m_bufferSize + HeaderSize; }
    std::int64_t UsedBytes() const noexcept {
        return m_lastElementEnd - m_firstElementStart + (Ringed() ? m_bufferSize : 0);
    }
    std::int64_t BufferSize() const noexcept { return m_bufferSize; }
    std::int64_t FirstElementStart() const noexcept { return m_firstElementStart; }
    std::int64_t LastUnringedElementEnd() const noexcept { return m_lastUnringedElementEnd; }
    std::int64_t LastElementEnd() const noexcept { return m_lastElementEnd; }
    std::int64_t ElementCount() const noexcept { return m_elementCount; }
    const std::filesystem::path& Path() const noexcept { return m_filePath; }
    bool ForceFlush() const noexcept { return m_forceFlush; }

    std::string GetDebugData() const;
    std::optional<std::string> InitialDebugData;
    std::optional<std::string> DequeueDebugData;

private:
    void WriteAt(std::int64_t offset, std::string_view bytes);
    void ReadAt(std::int64_t offset, void* into, std::size_t count);
    void WriteHeader();
    void ReadHeader();
    void Expand();
    std::int64_t FileLength() const;
    // The end of the live bytes that begin at `offset`.
    std::int64_t SegmentEnd(std::int64_t offset) const noexcept;
    // Checks the length prefix at `offset` and returns L.
    std::int32_t CheckedLength(std::int64_t offset);

    int m_fd = -1;
    std::int64_t m_bufferSize = InitialBufferSize;
    std::int64_t m_firstElementStart = HeaderSize;
    std::int64_t m_lastUnringedElementEnd = HeaderSize;
    std::int64_t m_lastElementEnd = HeaderSize;
    std::int64_t m_elementCount = 0;
    bool m_initialized = false;
    bool m_forceFlush;
    std::filesystem::path m_filePath;
    std::int64_t m_position = 0;
};

} // namespace SolVendar::Analytics
