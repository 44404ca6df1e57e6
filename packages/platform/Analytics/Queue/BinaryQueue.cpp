/*
 * Stores byte strings as length-prefixed elements in a ring inside one file, using positional
 * reads and writes. Initialize must come first: it creates the file if needed, opens the
 * descriptor and loads the ring offsets from the header into the members. Add then writes at the
 * tail, Dequeue moves the head forward over whole elements, and ForEach reads the live bytes
 * without changing anything in the file. Changes to the ring end in WriteHeader, which makes them
 * count. I/O errors and broken offsets or lengths leave as Engine::IoError, through Fail.
 */
#include "packages/platform/Analytics/Queue/BinaryQueue.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <typeinfo>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Core/Text.h"
#include "engine/Di/TypeName.h"

namespace SolVendar::Analytics {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, std::string_view what) {
    std::string message = "binary queue ";
    message.append(path.string()).append(": ").append(what);
    throw Engine::IoError(message);
}

// Call this directly after the failed system call, since errno is read here and another call could
// overwrite it.
[[noreturn]] void FailErrno(const std::filesystem::path& path, std::string_view what) {
    std::string detail(what);
    detail.append(" (").append(std::strerror(errno)).append(")");
    Fail(path, detail);
}

// pwrite may store fewer bytes than asked, so the loop moves data, count and offset on by what was
// written. EINTR means a signal came first, and the same range is tried again.
void WriteAll(int fd, std::int64_t offset, const char* data, std::size_t count, const std::filesystem::path& path) {
    while (count > 0) {
        const ssize_t written = ::pwrite(fd, data, count, static_cast<off_t>(offset));
        if (written < 0) {
            if (errno == EINTR) continue;
            FailErrno(path, "write failed");
        }
        data += written;
        count -= static_cast<std::size_t>(written);
        offset += written;
    }
}

// Writes from one shared 64 KiB block, so a large ring needs no buffer of its own size. A new ring
// of 102400 bytes takes two chunks, 65536 and 36864.
void WriteZeros(int fd, std::int64_t offset, std::int64_t count, const std::filesystem::path& path) {
    static const std::vector<char> zeros(65536, 0);
    while (count > 0) {
        const std::size_t chunk = static_cast<std::size_t>(std::min<std::int64_t>(count, static_cast<std::int64_t>(zeros.size())));
        WriteAll(fd, offset, zeros.data(), chunk, path);
        offset += static_cast<std::int64_t>(chunk);
        count -= static_cast<std::int64_t>(chunk);
    }
}

// The argument order is the file layout; ReadHeader reads the five values back in the same order.
std::string HeaderBytes(std::int64_t a, std::int64_t b, std::int64_t c, std::int64_t d, std::int64_t e) {
    BinaryWriter writer;
    for (std::int64_t value : {a, b, c, d, e}) writer.WriteInt64(value);
    return writer.Take();
}

} // namespace

BinaryQueue::BinaryQueue(bool forceFlush, std::filesystem::path path) : m_forceFlush(forceFlush), m_filePath(std::move(path)) {}

BinaryQueue::~BinaryQueue() {
    if (m_fd >= 0) ::close(m_fd);
}

void BinaryQueue::Initialize() {
    if (m_initialized) return;
    if (!Exists()) {
        // The temporary file sits beside the final one, which keeps the rename inside one file
        // system, where it is atomic.
        std::filesystem::path temporary = m_filePath;
        temporary += ".tmp";
        // O_TRUNC clears what an interrupted creation may have left under this name.
        const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) FailErrno(temporary, "cannot create");
        try {
            const std::string header =
                HeaderBytes(m_bufferSize, m_firstElementStart, m_lastUnringedElementEnd, m_lastElementEnd, m_elementCount);
            WriteAll(fd, 0, header.data(), header.size(), temporary);
            // The whole ring has to exist before the rename, because ReadHeader refuses a file
            // shorter than header plus ring, here 40 + 102400 = 102440 bytes.
            WriteZeros(fd, HeaderSize, m_bufferSize, temporary);
        } catch (...) {
            ::close(fd);
            ::unlink(temporary.c_str());
            throw;
        }
        ::close(fd);
        if (::rename(temporary.c_str(), m_filePath.c_str()) != 0) {
            ::unlink(temporary.c_str());
            FailErrno(m_filePath, "cannot rename the new file into place");
        }
    }
    // New and existing files are both opened here by their final name, so both pass the same
    // header checks.
    m_fd = ::open(m_filePath.c_str(), O_RDWR | O_CLOEXEC);
    if (m_fd < 0) FailErrno(m_filePath, "cannot open");
    ReadHeader();
    // Taken after ReadHeader, so the text shows the loaded offsets. When the header is refused,
    // InitialDebugData stays unset and m_initialized stays false.
    InitialDebugData = GetDebugData();
    m_initialized = true;
}

// Falls back to the path while no descriptor is open, so GetDebugData also works before
// Initialize.
std::int64_t BinaryQueue::FileLength() const {
    struct stat info {};
    if (m_fd >= 0) {
        if (::fstat(m_fd, &info) != 0) FailErrno(m_filePath, "cannot read the file length");
    } else if (::stat(m_filePath.c_str(), &info) != 0) {
        FailErrno(m_filePath, "cannot read the file length");
    }
    return static_cast<std::int64_t>(info.st_size);
}

void BinaryQueue::WriteAt(std::int64_t offset, std::string_view bytes) {
    WriteAll(m_fd, offset, bytes.data(), bytes.size(), m_filePath);
    // pwrite leaves the system's file position alone; this member stands in for it in the debug
    // text.
    m_position = offset + static_cast<std::int64_t>(bytes.size());
}

// Fills the whole range or throws: short reads continue where they stopped, and reaching the end
// of the file early is an error.
void BinaryQueue::ReadAt(std::int64_t offset, void* into, std::size_t count) {
    auto* out = static_cast<char*>(into);
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(m_fd, out + done, count - done, static_cast<off_t>(offset) + static_cast<off_t>(done));
        if (got < 0) {
            if (errno == EINTR) continue;
            FailErrno(m_filePath, "read failed");
        }
        if (got == 0) Fail(m_filePath, "unexpected end of file");
        done += static_cast<std::size_t>(got);
    }
    m_position = offset + static_cast<std::int64_t>(count);
}

void BinaryQueue::WriteHeader() {
    // Writes go straight to the system (no buffer of our own), so every header write is
    // already flushed to the file as forceFlush asks; nothing waits for the disk.
    WriteAt(0, HeaderBytes(m_bufferSize, m_firstElementStart, m_lastUnringedElementEnd, m_lastElementEnd, m_elementCount));
}

// Reads into locals and assigns the members after the last check, so a refused header leaves the
// object's offsets as they were.
void BinaryQueue::ReadHeader() {
    std::uint8_t bytes[HeaderSize];
    ReadAt(0, bytes, sizeof bytes);
    BinaryReader reader(bytes);
    const std::int64_t bufferSize = reader.ReadInt64();
    const std::int64_t first = reader.ReadInt64();
    const std::int64_t lastUnringed = reader.ReadInt64();
    const std::int64_t last = reader.ReadInt64();
    const std::int64_t count = reader.ReadInt64();
    // The upper bound of 2^40 also keeps the ring-end sum below from overflowing.
    if (bufferSize <= 0 || bufferSize > (std::int64_t{1} << 40)) Fail(m_filePath, "header: bad buffer size");
    const std::int64_t ringEnd = HeaderSize + bufferSize;
    // A longer file is accepted. Expand lengthens the file before it writes the header, so an
    // interrupted expansion leaves exactly that.
    if (FileLength() < ringEnd) Fail(m_filePath, "header: the file is shorter than its ring");
    // The ring's end itself is allowed, since an element may finish on the last byte of the ring.
    const auto inRing = [&](std::int64_t offset) { return offset >= HeaderSize && offset <= ringEnd; };
    if (!inRing(first) || !inRing(lastUnringed) || !inRing(last)) Fail(m_filePath, "header: an offset lies outside the ring");
    // Equality passes: Dequeue leaves the head on the first part's end when the removed elements
    // stop exactly there.
    if (last < first && lastUnringed < first) Fail(m_filePath, "header: the wrapped part ends before the read position");
    if (last >= first && lastUnringed != last) Fail(m_filePath, "header: an unwrapped queue with two ends");
    if (count < 0) Fail(m_filePath, "header: negative element count");
    // Same sum as UsedBytes. In a wrapped queue it includes the unused gap between the first
    // part's end and the ring's end.
    const std::int64_t used = last - first + (last < first ? bufferSize : 0);
    // An element takes at least its 4 length bytes, so 100 used bytes can hold no more than 25
    // elements.
    if (count > used / 4) Fail(m_filePath, "header: more elements than bytes");
    if (count == 0 && used != 0) Fail(m_filePath, "header: bytes in use without elements");
    m_bufferSize = bufferSize;
    m_firstElementStart = first;
    m_lastUnringedElementEnd = lastUnringed;
    m_lastElementEnd = last;
    m_elementCount = count;
}

std::int64_t BinaryQueue::SegmentEnd(std::int64_t offset) const noexcept {
    return Ringed() && offset >= m_firstElementStart ? m_lastUnringedElementEnd : m_lastElementEnd;
}

std::int32_t BinaryQueue::CheckedLength(std::int64_t offset) {
    const std::int64_t end = SegmentEnd(offset);
    if (offset + 4 > end) Fail(m_filePath, "an element's length lies past the live bytes");
    std::uint8_t bytes[4];
    ReadAt(offset, bytes, sizeof bytes);
    const std::int32_t length = BinaryReader(bytes).ReadInt32();
    if (length < 0 || length > end - offset - 4) Fail(m_filePath, "an element's length is negative or past the live bytes");
    return length;
}

// Stores the element in one piece. If the space up to the ring's end is too short, that space is
// left as a gap and the element goes to the ring's start.
void BinaryQueue::Add(std::string_view body) {
    // Checked before anything changes; the limit keeps the body plus its 4 length bytes within a
    // signed 32-bit number.
    if (body.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max() - 4))
        throw Engine::ArgumentOutOfRangeError("the element is larger than a queue element can be");
    const std::int64_t length = static_cast<std::int64_t>(body.size());
    const std::int64_t size = length + 4;
    std::int64_t waste = 0;
    // Recomputed after each Expand, which moves the ring's end and can unwrap the queue. In an
    // empty new ring a body of 150000 bytes needs 150004: the tail of 102400 is too short, one
    // Expand makes it 204800, and the element fits without a gap.
    for (;;) {
        waste = 0;
        // A wrapped queue has no gap to add: its free space runs from the tail straight to the
        // head.
        if (!Ringed()) {
            const std::int64_t tail = HeaderSize + m_bufferSize - m_lastElementEnd;
            if (tail < size) waste = tail;
        }
        // Must stay strictly less. A completely filled wrapped ring would have its tail on its
        // head, which Ringed and UsedBytes read as an empty queue.
        if (waste + size + UsedBytes() < m_bufferSize) break;
        Expand();
    }
    // Wraps to the ring's start, both when a gap is skipped and when the last element ended
    // exactly at the ring's end. m_lastUnringedElementEnd keeps the old end, which ForEach and
    // Dequeue need.
    if (m_lastElementEnd + waste == HeaderSize + m_bufferSize) m_lastElementEnd = HeaderSize;
    BinaryWriter element;
    element.WriteInt32(static_cast<std::int32_t>(length));
    element.WriteBytes(body);
    WriteAt(m_lastElementEnd, element.Bytes());
    m_lastElementEnd += size;
    // While unwrapped both ends move together, as ReadHeader demands. After a wrap the tail is
    // below the head and the first part's end must stay put.
    if (m_lastElementEnd >= m_firstElementStart) m_lastUnringedElementEnd = m_lastElementEnd;
    m_elementCount += 1;
    // Until this write, the header in the file still describes the queue without the new element.
    WriteHeader();
}

// Doubles the ring and, if it is wrapped, copies the part at the ring's start to directly behind
// the first part. With head 60000, first part ending at 100000 and tail 5040, 5000 bytes move to
// 100000, both ends become 105000, and the ring now ends at 204840. The copy lands outside the
// live bytes, so the old header stays valid until the new one is written.
void BinaryQueue::Expand() {
    WriteZeros(m_fd, HeaderSize + m_bufferSize, m_bufferSize, m_filePath);
    if (Ringed()) {
        std::string wrapped(static_cast<std::size_t>(m_lastElementEnd - HeaderSize), '\0');
        ReadAt(HeaderSize, wrapped.data(), wrapped.size());
        WriteAt(m_lastUnringedElementEnd, wrapped);
        m_lastUnringedElementEnd += static_cast<std::int64_t>(wrapped.size());
        m_lastElementEnd = m_lastUnringedElementEnd;
    }
    m_bufferSize *= 2;
    WriteHeader();
}

// Joins both parts in one buffer, leaving out the gap, and walks the elements by their lengths. An
// exception from action ends the walk and passes to the caller, with the queue unchanged.
void BinaryQueue::ForEach(const std::function<void(BinaryReader&)>& action) {
    // One read of the live bytes; every element is then checked against them.
    const bool ringed = Ringed();
    const std::int64_t firstEnd = ringed ? m_lastUnringedElementEnd : m_lastElementEnd;
    std::vector<std::uint8_t> live(static_cast<std::size_t>(firstEnd - m_firstElementStart + (ringed ? m_lastElementEnd - HeaderSize : 0)));
    const std::size_t firstPart = static_cast<std::size_t>(firstEnd - m_firstElementStart);
    if (firstPart > 0) ReadAt(m_firstElementStart, live.data(), firstPart);
    if (ringed && live.size() > firstPart) ReadAt(HeaderSize, live.data() + firstPart, live.size() - firstPart);

    std::size_t at = 0;
    std::size_t segmentEnd = firstPart;
    for (std::int64_t i = 0; i < m_elementCount; ++i) {
        // Elements don't cross from one part to the other, so the limit moves on only when the
        // first part is used up exactly. If the first part is empty, this happens at once.
        if (ringed && at == firstPart) segmentEnd = live.size();
        if (at + 4 > segmentEnd) Fail(m_filePath, "an element's length lies past the live bytes");
        const std::int32_t length = BinaryReader(std::span<const std::uint8_t>(live.data() + at, 4)).ReadInt32();
        if (length < 0 || static_cast<std::size_t>(length) > segmentEnd - at - 4)
            Fail(m_filePath, "an element's length is negative or past the live bytes");
        // The reader covers this body alone, so an action reading too far gets a FormatError
        // instead of the next element's bytes. Bytes it leaves unread are skipped.
        BinaryReader reader(std::span<const std::uint8_t>(live.data() + at + 4, static_cast<std::size_t>(length)));
        action(reader);
        at += 4 + static_cast<std::size_t>(length);
    }
    // The elements fill the live bytes exactly, or the header doesn't describe them.
    if (at != live.size()) Fail(m_filePath, "the elements don't fill the live bytes");
}

// Walks over count length prefixes on local copies of the offsets, without reading the bodies. A
// count of 0 just writes the same header again.
void BinaryQueue::Dequeue(std::int64_t count) {
    if (count > m_elementCount)
        throw Engine::ArgumentOutOfRangeError("You tried to dequeue more items than are in the binary queue. (Parameter 'count')");
    if (count < 0) throw Engine::ArgumentError("You tried to dequeue negative number of events. This is not allowed.");
    // Recorded before the walk, so it shows the state the removal started from even if the walk
    // then throws.
    std::string debug = GetDebugData();
    debug.append(" dequeueCount: ").append(Engine::Strings::ToString(count));
    DequeueDebugData = std::move(debug);
    std::int64_t first = m_firstElementStart;
    std::int64_t lastUnringed = m_lastUnringedElementEnd;
    std::int64_t remaining = m_elementCount;
    for (std::int64_t i = 0; i < count; ++i) {
        // The first part is used up, so the head goes to the ring's start and the queue is
        // unwrapped, with both ends equal again. The test runs before an element is taken, so a
        // removal ending exactly here leaves this step to the next call.
        if (m_lastElementEnd < first && first == lastUnringed) {
            first = HeaderSize;
            lastUnringed = m_lastElementEnd;
        }
        const bool ringed = m_lastElementEnd < first;
        const std::int64_t end = ringed ? lastUnringed : m_lastElementEnd;
        if (first + 4 > end) Fail(m_filePath, "an element's length lies past the live bytes");
        std::uint8_t bytes[4];
        ReadAt(first, bytes, sizeof bytes);
        const std::int32_t length = BinaryReader(bytes).ReadInt32();
        if (length < 0 || length > end - first - 4) Fail(m_filePath, "an element's length is negative or past the live bytes");
        remaining -= 1;
        first += static_cast<std::int64_t>(length) + 4;
    }
    // Nothing changes until every removed element was checked.
    m_firstElementStart = first;
    m_lastUnringedElementEnd = lastUnringed;
    m_elementCount = remaining;
    WriteHeader();
}

// Errors are ignored. The descriptor stays open until the destructor, so the object should be
// dropped after this.
void BinaryQueue::Delete() {
    std::error_code error;
    std::filesystem::remove(m_filePath, error);
}

bool BinaryQueue::Exists() const {
    std::error_code error;
    return std::filesystem::exists(m_filePath, error);
}

std::string BinaryQueue::GetDebugData() const {
    std::string text = "bufferSize: ";
    text.append(Engine::Strings::ToString(m_bufferSize))
        .append(" firstElementStart: ")
        .append(Engine::Strings::ToString(m_firstElementStart))
        .append(" lastUnringedElementEnd: ")
        .append(Engine::Strings::ToString(m_lastUnringedElementEnd))
        .append(" lastElementEnd: ")
        .append(Engine::Strings::ToString(m_lastElementEnd))
        .append(" elementCount: ")
        .append(Engine::Strings::ToString(m_elementCount))
        .append(" file.Position: ")
        .append(Engine::Strings::ToString(m_position))
        .append(" fileSize: ");
    // Looks the file up by name, so after Delete the text says "no file" even though the
    // descriptor is still open.
    if (!Exists()) {
        text.append("no file");
    } else {
        // This text is used in error reports, so a failure to get the length becomes part of it
        // instead of a second exception.
        try {
            text.append(Engine::Strings::ToString(FileLength()));
        } catch (const std::exception& error) {
            text.append(Engine::TypeName(typeid(error))).append(":").append(error.what());
        }
    }
    return text;
}

} // namespace SolVendar::Analytics
