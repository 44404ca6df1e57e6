/*
 * Tests a queue of byte strings kept in one file, used as a ring behind a header, and the layouts
 * of the stat records. The header's five numbers describe the ring, so most tests compare them
 * with positions worked out by hand while the queue is still open. Elements go in behind the last
 * one, go round to the front when the tail is too short, and make the ring grow when neither place
 * fits. Random operations, damaged files and a killed child process then check that reopening
 * gives back the right elements or throws. The stat tests build record bytes by hand for several
 * versions and read them back.
 */
#include "packages/platform/Analytics/Queue/BinaryQueue.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <deque>
#include <random>

#include <gtest/gtest.h>

#include "engine/Core/Errors.h"
#include "packages/platform/Analytics/Queue/Stat.h"
#include "tests/packages/platform/PlatformTest.h"

namespace SolVendar::Analytics {
namespace {

using SolVendar::Testing::ReadAll;
using SolVendar::Testing::TempFolder;
using SolVendar::Testing::WriteAll;

// The five 64-bit numbers at the start of the file, in file order; offsets count from the start of
// the file, so the data begins at 40. While wrapped, lastUnringed is where the part before the
// wrap ends and last is where the newest element ends. Otherwise the two are equal.
struct Header {
    std::int64_t bufferSize, first, lastUnringed, last, count;
    bool operator==(const Header&) const = default;
};

// Lets a failed comparison print the numbers instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Header& h) {
    return out << "{" << h.bufferSize << ", " << h.first << ", " << h.lastUnringed << ", " << h.last << ", " << h.count << "}";
}

// Reads from disk and not from the queue object, so it shows what has really been written while
// the queue is still open.
Header FileHeader(const std::filesystem::path& file) {
    const std::string bytes = ReadAll(file);
    EXPECT_GE(bytes.size(), 40u);
    BinaryReader reader(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), 40));
    Header h{};
    h.bufferSize = reader.ReadInt64();
    h.first = reader.ReadInt64();
    h.lastUnringed = reader.ReadInt64();
    h.last = reader.ReadInt64();
    h.count = reader.ReadInt64();
    return h;
}

// Copies out the bodies from oldest to newest without removing them. The reader given for an
// element covers its body alone, without the length in front.
std::vector<std::string> Elements(BinaryQueue& queue) {
    std::vector<std::string> out;
    queue.ForEach([&](BinaryReader& reader) { out.emplace_back(reader.ReadBytes(reader.Remaining())); });
    return out;
}

std::string Body(char c, std::size_t size) { return std::string(size, c); }

// The folder is declared first because the path is built from it, and a queue declared later is
// destroyed before the folder is.
struct BinaryQueueTest : ::testing::Test {
    TempFolder folder;
    std::filesystem::path file = folder.path / "queue";
};

TEST_F(BinaryQueueTest, NewFileAppearsCompleteAndTheFirstElementStartsAt40) {
    BinaryQueue queue(true, file);
    EXPECT_FALSE(queue.Exists());
    queue.Initialize();
    EXPECT_EQ(std::filesystem::file_size(file), 40u + 102400u);
    EXPECT_FALSE(std::filesystem::exists(folder.path / "queue.tmp"));
    EXPECT_EQ(FileHeader(file), (Header{102400, 40, 40, 40, 0}));
    queue.Add("hello");
    EXPECT_EQ(FileHeader(file), (Header{102400, 40, 49, 49, 1}));
    // An element is a four-byte little-endian length followed by the body: 4 + 5 = 9 bytes, from
    // 40 to 49.
    EXPECT_EQ(ReadAll(file).substr(40, 9), std::string("\x05\0\0\0hello", 9));
}

// A: 60000 bytes, B: 30000; A dequeued; C (20000) doesn't fit into the tail but fits before B.
struct WrappedQueue : BinaryQueueTest {
    // A takes 40 to 60044 and B 60044 to 90048. With A gone, C needs 20004 bytes, but the file
    // ends at 102440 and leaves only 12392 behind B. C therefore goes to 40 and ends at 20044,
    // well before B.
    BinaryQueue queue{true, file};
    WrappedQueue() {
        queue.Initialize();
        queue.Add(Body('A', 60000));
        queue.Add(Body('B', 30000));
        queue.Dequeue(1);
        queue.Add(Body('C', 20000));
    }
};

TEST_F(WrappedQueue, AnElementBehindTheTailGoesTo40AndReadersSkipTheTail) {
    EXPECT_EQ(FileHeader(file), (Header{102400, 60044, 90048, 20044, 2}));
    EXPECT_TRUE(queue.Ringed());
    // B and C take 30004 + 20004 bytes and the skipped tail 12392, together 62400.
    EXPECT_EQ(queue.UsedBytes(), 62400); // the unused tail counts while wrapped
    EXPECT_EQ(Elements(queue), (std::vector<std::string>{Body('B', 30000), Body('C', 20000)}));
}

// D needs 60004 bytes, but only 40000 are free between C's end at 20044 and B's start at 60044, so
// the ring doubles. C moves behind B and ends at 90048 + 20004 = 110052, and D follows up to
// 170056. The read position does not move.
TEST_F(WrappedQueue, ExpandingAppendsTheWrappedPartBehindTheUnwrappedPart) {
    queue.Add(Body('D', 60000));
    EXPECT_EQ(FileHeader(file), (Header{204800, 60044, 170056, 170056, 3}));
    EXPECT_FALSE(queue.Ringed());
    EXPECT_EQ(std::filesystem::file_size(file), 40u + 204800u);
    EXPECT_EQ(Elements(queue), (std::vector<std::string>{Body('B', 30000), Body('C', 20000), Body('D', 60000)}));
}

TEST_F(WrappedQueue, DequeueWrapsTheReadPositionAndEmptyKeepsItWhereTheLastEnded) {
    queue.Dequeue(1);
    // With B gone the read position stands at the end of the unwrapped part and is not yet set
    // back to 40. Readers have to treat that as "go on at 40", where C lies.
    EXPECT_EQ(FileHeader(file), (Header{102400, 90048, 90048, 20044, 1}));
    EXPECT_EQ(Elements(queue), std::vector<std::string>{Body('C', 20000)});
    queue.Dequeue(1);
    // An emptied queue is no longer wrapped: all three positions meet where the last element
    // ended, rather than going back to 40.
    EXPECT_EQ(FileHeader(file), (Header{102400, 20044, 20044, 20044, 0}));
    EXPECT_TRUE(Elements(queue).empty());
}

// A body of 102395 makes an element of 102399 bytes, one less than the ring, and fits. One byte
// more would fill the ring exactly, and it doubles instead. For 500000 the ring doubles three
// times in one Add, to 819200.
TEST_F(BinaryQueueTest, GrowsWhenTheElementWouldFillTheRingExactly) {
    struct Case {
        std::size_t length;
        std::int64_t bufferSize;
    };
    for (const Case c : {Case{102395, 102400}, Case{102396, 204800}, Case{500000, 819200}}) {
        std::filesystem::remove(file);
        BinaryQueue queue(true, file);
        queue.Initialize();
        queue.Add(Body('x', c.length));
        // The first element starts at 40 and its length takes four bytes, so the body ends at 44
        // plus its size.
        const std::int64_t end = 44 + static_cast<std::int64_t>(c.length);
        EXPECT_EQ(FileHeader(file), (Header{c.bufferSize, 40, end, end, 1})) << c.length;
        EXPECT_EQ(Elements(queue), std::vector<std::string>{Body('x', c.length)});
    }
}

// A refused count must leave the queue unchanged, so the same single element is still there at the
// end. The exact messages and the debug text are pinned too.
TEST_F(BinaryQueueTest, DequeueRejectsBadCountsAndRecordsItsDebugData) {
    BinaryQueue queue(true, file);
    queue.Initialize();
    queue.Add("a");
    try {
        queue.Dequeue(2);
        FAIL();
    } catch (const Engine::ArgumentOutOfRangeError& error) {
        EXPECT_STREQ(error.what(), "You tried to dequeue more items than are in the binary queue. (Parameter 'count')");
    }
    try {
        queue.Dequeue(-1);
        FAIL();
    } catch (const Engine::ArgumentError& error) {
        EXPECT_STREQ(error.what(), "You tried to dequeue negative number of events. This is not allowed.");
    }
    // Both refused calls returned before recording anything. A count of 0 is valid: it removes
    // nothing but fills in the debug data.
    EXPECT_FALSE(queue.DequeueDebugData);
    queue.Dequeue(0);
    EXPECT_EQ(*queue.DequeueDebugData, "bufferSize: 102400 firstElementStart: 40 lastUnringedElementEnd: 45 lastElementEnd: 45 "
                                       "elementCount: 1 file.Position: 40 fileSize: 102440 dequeueCount: 0");
    EXPECT_EQ(queue.ElementCount(), 1);
    queue.Delete();
    // The debug text must still work after the file is gone.
    EXPECT_NE(queue.GetDebugData().find("fileSize: no file"), std::string::npos);
}

// Random adds and dequeues against a std::deque, with the file reopened now and then. The
// elements run up to four times the first ring, so the ring grows wrapped and unwrapped.
TEST_F(BinaryQueueTest, MatchesADequeOverManyOperationsAndReopens) {
    // The fixed seed makes every run perform the same operations, so a failing step can be
    // reproduced.
    std::mt19937 random(20261227);
    std::deque<std::string> model;
    auto queue = std::make_unique<BinaryQueue>(false, file);
    queue->Initialize();
    std::uint32_t serial = 0;
    for (int step = 0; step < 100000; ++step) {
        // Of 1000 rolls, 540 add, 455 dequeue and 5 reopen. A dequeue takes 1.5 elements on
        // average once there are enough, which is more than the adds bring in, so the queue keeps
        // running empty and its positions keep moving round the ring.
        const std::uint32_t roll = random() % 1000;
        if (roll < 540) {
            std::size_t size = random() % 600;
            // One roll in a thousand adds an element of up to 409599 bytes, against a first ring
            // of 102400.
            if (roll == 0) size = random() % (4 * 102400);
            // The serial number at the front makes every body different, so a swapped or repeated
            // element shows. A size shorter than the number must not cut it off.
            std::string body = std::to_string(serial++);
            body.resize(std::max(body.size(), size), '.');
            queue->Add(body);
            model.push_back(std::move(body));
        } else if (roll < 995) {
            // Takes 0 to 3 elements but never more than the model holds, since the queue throws on
            // a larger count. An empty model gives 0.
            const std::int64_t count = model.empty() ? 0 : static_cast<std::int64_t>(random() % std::min<std::size_t>(model.size() + 1, 4));
            queue->Dequeue(count);
            model.erase(model.begin(), model.begin() + count);
        } else {
            // The assignment destroys the old queue before Initialize opens the file again. All
            // elements are compared only here and at the end; the other steps compare just the
            // count, which keeps 100000 steps affordable.
            queue = std::make_unique<BinaryQueue>(false, file);
            queue->Initialize();
            ASSERT_EQ(Elements(*queue), std::vector<std::string>(model.begin(), model.end())) << "step " << step;
        }
        ASSERT_EQ(queue->ElementCount(), static_cast<std::int64_t>(model.size()));
    }
    EXPECT_EQ(Elements(*queue), std::vector<std::string>(model.begin(), model.end()));
}

// Header fields written over a valid queue of two elements ("ab", "cd"); each must throw at
// Initialize or at the first read, never read outside the file.
TEST_F(BinaryQueueTest, CorruptFilesThrow) {
    struct Case {
        const char* name;
        std::function<void(std::string&)> damage;
    };
    // Overwrites one header number by its index: 0 buffer size, 1 first, 2 lastUnringed, 3 last, 4
    // count.
    const auto field = [](std::string& bytes, int index, std::int64_t value) {
        std::memcpy(bytes.data() + index * 8, &value, 8);
    };
    // Overwrites an element's four-byte length. "ab" has its length at 40 and ends at 46; "cd" has
    // its length there and ends at 52, so a second length of 3 would reach 53.
    const auto length = [](std::string& bytes, std::size_t at, std::int32_t value) { std::memcpy(bytes.data() + at, &value, 4); };
    // Some rows break one number, others only the agreement between numbers. Two ends at 46 and 52
    // don't fit a queue that isn't wrapped, and with both ends at 60 the two elements stop at 52,
    // short of where writing would go on.
    const std::vector<Case> cases = {
        {"truncated file", [](std::string& b) { b.resize(1000); }},
        {"shorter than the header", [](std::string& b) { b.resize(20); }},
        {"first outside the ring", [&](std::string& b) { field(b, 1, 200000); }},
        {"last before the header", [&](std::string& b) { field(b, 3, 8); }},
        {"negative buffer size", [&](std::string& b) { field(b, 0, -5); }},
        {"negative count", [&](std::string& b) { field(b, 4, -1); }},
        {"count beyond the data", [&](std::string& b) { field(b, 4, 3); }},
        {"huge count", [&](std::string& b) { field(b, 4, INT64_MAX); }},
        {"negative length", [&](std::string& b) { length(b, 40, -7); }},
        {"huge length", [&](std::string& b) { length(b, 40, INT32_MAX); }},
        {"second length past the data", [&](std::string& b) { length(b, 46, 3); }},
        {"wrapped part before the read position", [&](std::string& b) { field(b, 1, 48); field(b, 2, 44); field(b, 3, 44); }},
        {"unwrapped with two ends", [&](std::string& b) { field(b, 2, 46); }},
        {"elements short of the write position", [&](std::string& b) { field(b, 2, 60); field(b, 3, 60); }},
    };
    {
        // The inner scope closes the queue before its bytes are read as the undamaged pattern.
        BinaryQueue queue(true, file);
        queue.Initialize();
        queue.Add("ab");
        queue.Add("cd");
    }
    const std::string good = ReadAll(file);
    for (const Case& c : cases) {
        std::string bytes = good;
        c.damage(bytes);
        WriteAll(file, bytes);
        BinaryQueue queue(true, file);
        // Any of the three calls may throw. Walking and draining are included because a wrong
        // length or count may only show once elements are read.
        EXPECT_THROW(
            {
                queue.Initialize();
                Elements(queue);
                queue.Dequeue(queue.ElementCount());
            },
            Engine::Error)
            << c.name;
    }
}

// The child adds numbered elements and reports each number through a pipe once Add has returned.
// After the kill the file must open again and hold every reported element in order, plus at most
// one that was added but not yet reported.
TEST_F(BinaryQueueTest, AChildKilledWhileAddingLeavesEveryElementButAtMostTheLast) {
    int pipeFds[2];
    ASSERT_EQ(::pipe(pipeFds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close(pipeFds[0]);
        // The child opens the queue only after the fork, so the parent shares no open file with
        // it.
        BinaryQueue queue(true, file);
        queue.Initialize();
        for (std::uint32_t i = 0;; ++i) {
            std::string body = std::to_string(i);
            // Lengths run from 50 to 949 so that the elements don't line up in the file. The dots
            // also mark where the number ends for the check below.
            body.resize(50 + i % 900, '.');
            queue.Add(body);
            // Dequeuing nothing on every third round mixes that call into the writes without
            // removing an element.
            if (i % 3 == 0) queue.Dequeue(0);
            // Reported only after the add, so a number in the pipe stands for a finished element.
            // _exit leaves at once, without running destructors or the rest of the test program in
            // the child.
            if (::write(pipeFds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) ::_exit(1);
        }
    }
    ::close(pipeFds[1]);
    // The number of elements known to be finished, one more than the last index read. The parent
    // kills after 3000, by which time over 1.4 million bytes are in the queue and the ring has
    // grown several times. It then empties the pipe, as the child may have reported more before it
    // died.
    std::uint32_t done = 0;
    std::uint32_t reported = 0;
    while (reported < 3000 && ::read(pipeFds[0], &done, sizeof done) == static_cast<ssize_t>(sizeof done)) reported = done + 1;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    while (::read(pipeFds[0], &done, sizeof done) == static_cast<ssize_t>(sizeof done)) reported = done + 1;
    ::close(pipeFds[0]);

    BinaryQueue queue(true, file);
    queue.Initialize();
    const std::vector<std::string> elements = Elements(queue);
    ASSERT_GE(elements.size(), reported);
    // If 3005 were reported, 3005 or 3006 elements are right: the child can die between an add and
    // its report.
    ASSERT_LE(elements.size(), reported + 1u);
    for (std::size_t i = 0; i < elements.size(); ++i) EXPECT_EQ(elements[i].substr(0, elements[i].find('.')), std::to_string(i));
}

// Hand-made element bodies of the older layouts and the current one.
TEST(StatLayouts, ReadsEveryVersion) {
    const auto text = [](BinaryWriter& w, std::string_view s) { BinaryExtensions::WriteString(w, s); };
    // Also requires that the record was read to its last byte, so a field missed at the end is
    // noticed.
    const auto read = [](const std::string& bytes) {
        BinaryReader reader(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        Stat stat = Stat::Deserialize(reader);
        EXPECT_EQ(reader.Remaining(), 0u);
        return stat;
    };
    {
        // A record of the single byte 0 gives an empty stat. Missing texts appear as null in the
        // JSON, while name, time and app version are empty strings.
        const Stat empty = read(std::string(1, '\0'));
        EXPECT_EQ(empty.Name, "");
        EXPECT_EQ(empty.Json(), R"({"id":0,"name":"","game_type":null,"screen_name":null,"argument_type":null,"argument_value":null,)"
                                R"("subgame":null,"payload":null,"created_at":"","app_version":"","offline":false,"session_id":0})");
    }
    {
        // Version 1 holds the type, name, app version, a count of text pairs and the time. What it
        // lacks, such as the session number, keeps its default.
        BinaryWriter w;
        w.WriteByte(1);
        w.WriteByte(3);
        text(w, "Game_Start");
        text(w, "1.2");
        w.WriteInt32(1);
        text(w, "level");
        text(w, "7");
        text(w, "2020-01-02T03:04:05.0000000Z");
        const Stat v1 = read(w.Bytes());
        EXPECT_EQ(v1.Type, 3);
        EXPECT_FALSE(v1.Offline);
        EXPECT_EQ(v1.Json(), R"({"id":0,"name":"Game_Start","game_type":null,"screen_name":null,"argument_type":null,)"
                             R"("argument_value":null,"subgame":null,"payload":{"level":"7"},"created_at":"2020-01-02T03:04:05.0000000Z",)"
                             R"("app_version":"1.2","offline":false,"session_id":0})");
    }
    {
        // Version 3 adds the offline flag and the session number behind the time; the optional
        // texts and the id still stay empty.
        BinaryWriter w;
        w.WriteByte(3);
        w.WriteByte(0);
        text(w, "E");
        text(w, "1.0");
        w.WriteInt32(0);
        text(w, "t");
        w.WriteByte(1);
        w.WriteInt32(12);
        const Stat v3 = read(w.Bytes());
        EXPECT_TRUE(v3.Offline);
        EXPECT_EQ(v3.SessionNumber, 12);
        EXPECT_EQ(v3.Id, 0);
        EXPECT_FALSE(v3.GameType || v3.ScreenName || v3.ArgumentType || v3.ArgumentValue || v3.Subgame || v3.Payload);
    }
    {
        // In version 6 each payload value has a type byte before it, from 0 for null to 8 for a
        // bool. The optional texts, each behind a presence byte, and the id follow the session
        // number.
        BinaryWriter w;
        w.WriteByte(6);
        w.WriteByte(0);
        text(w, "E");
        text(w, "1.0");
        w.WriteInt32(9);
        text(w, "i"), w.WriteByte(1), w.WriteInt32(-5);
        text(w, "f"), w.WriteByte(2), w.WriteFloat(1.5f);
        text(w, "d"), w.WriteByte(3), w.WriteDouble(2.25);
        // A decimal is four 32-bit parts: low, middle, high and flags, with the scale from bit 16
        // on. 12345 with scale 2 is 123.45.
        text(w, "m"), w.WriteByte(4), w.WriteInt32(12345), w.WriteInt32(0), w.WriteInt32(0), w.WriteInt32(2 << 16);
        text(w, "s"), w.WriteByte(5), text(w, "x");
        text(w, "l"), w.WriteByte(6), w.WriteInt64(1LL << 40);
        text(w, "b"), w.WriteByte(7), w.WriteByte(200);
        // The bool is written as 2 and must still read as true.
        text(w, "t"), w.WriteByte(8), w.WriteByte(2);
        text(w, "n"), w.WriteByte(0);
        text(w, "2020");
        w.WriteByte(0);
        w.WriteInt32(4);
        BinaryExtensions::WriteNullableString(w, std::string("journey"));
        BinaryExtensions::WriteNullableString(w, std::string("Lobby"));
        w.WriteByte(0);
        w.WriteByte(9); // any byte but 1 is none
        BinaryExtensions::WriteNullableString(w, std::string("sub"));
        w.WriteInt32(77);
        const Stat v6 = read(w.Bytes());
        EXPECT_EQ(Engine::DumpJson(*v6.Payload), R"({"i":-5,"f":1.5,"d":2.25,"m":123.45,"s":"x","l":1099511627776,"b":200,"t":true,"n":null})");
        EXPECT_EQ(v6.GameType, "journey");
        EXPECT_EQ(v6.ScreenName, "Lobby");
        EXPECT_FALSE(v6.ArgumentType);
        EXPECT_FALSE(v6.ArgumentValue);
        EXPECT_EQ(v6.Subgame, "sub");
        EXPECT_EQ(v6.Id, 77);
    }
    {
        Stat stat;
        stat.Id = 3;
        stat.Name = std::string(200, 'n'); // a length of two 7-bit groups
        const std::string bytes = Stat::Serialize(stat);
        // Version 7 stores the finished JSON text behind the version byte and a length in 7-bit
        // groups, lowest group first with the high bit set while more follow.
        EXPECT_EQ(bytes[0], 7);
        const std::string json = stat.Json();
        ASSERT_EQ(json.size(), 391u);
        EXPECT_EQ(bytes.substr(1, 2), "\x87\x03"); // 391 = 0x187 in two 7-bit groups
        EXPECT_EQ(bytes.substr(3), json);
        EXPECT_EQ(read(bytes).Json(), json);
        EXPECT_EQ(read(std::string("\x07\x03{x}", 5)).Json(), "{x}"); // kept unparsed
    }
    // Three cut or broken records: a name of one byte that isn't there, a text of 5 bytes with
    // only 2 present, and a length whose groups run on past the five a 32-bit number can need. The
    // sizes are given because the first holds a zero byte.
    for (const std::string& truncated : {std::string("\x06\x00\x01", 3), std::string("\x07\x05{}", 4), std::string("\x07\xff\xff\xff\xff\xff\x01", 7)}) {
        EXPECT_THROW(read(truncated), Engine::FormatError);
    }
}

TEST(StatLayouts, TypedValuesRoundTrip) {
    for (const Engine::Json& value : {Engine::Json(nullptr), Engine::Json(true), Engine::Json(-3), Engine::Json(1LL << 40),
                                      Engine::Json(2.5), Engine::Json("text"), Engine::Json::parse(R"({"a":[1]})")}) {
        BinaryWriter writer;
        BinaryExtensions::WriteObject(writer, value);
        const std::string bytes = writer.Take();
        BinaryReader reader(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
        const Engine::Json back = BinaryExtensions::ReadObject(reader);
        // An object doesn't come back as an object but as a string with its JSON text, {"a":[1]}
        // here. The other kinds return as they were.
        EXPECT_EQ(back, value.is_object() ? Engine::Json(Engine::DumpJson(value)) : value) << value.dump();
    }
}

} // namespace
} // namespace SolVendar::Analytics
