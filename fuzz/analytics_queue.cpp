#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "packages/platform/Analytics/Queue/BinaryQueue.h"
#include "packages/platform/Analytics/Queue/Stat.h"

// An analytics queue file from outside bytes: opened, every element read as a record, and
// the records' JSON built. A damaged file may only throw the engine's errors; then one add
// and a dequeue of every element run on what opened, which must stay readable.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("hex-fuzz-analytics-queue-" + std::to_string(::getpid()));
    (void)Fuzz::Text(data, size);
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    SolVendar::Analytics::BinaryQueue queue(true, file);
    try {
        queue.Initialize();
    } catch (const Engine::Error&) {
        return 0;
    }
    std::int64_t read = 0;
    try {
        queue.ForEach([&](SolVendar::Analytics::BinaryReader& reader) {
            const SolVendar::Analytics::Stat stat = SolVendar::Analytics::Stat::Deserialize(reader);
            (void)stat.Json();
            ++read;
        });
    } catch (const Engine::Error&) {
        return 0;
    }
    if (read != queue.ElementCount()) Fuzz::Fail("ForEach read another number of elements than the header counts");
    if (queue.TotalFileSize() > (std::int64_t{1} << 24)) return 0; // growth would only write zeros
    try {
        queue.Add("{}");
        queue.Dequeue(queue.ElementCount() - 1);
    } catch (const Engine::Error& error) {
        Fuzz::Fail("a queue that read cleanly failed to add or dequeue", error.what());
    }
    std::int64_t again = 0;
    queue.ForEach([&](SolVendar::Analytics::BinaryReader& reader) {
        if (reader.ReadBytes(reader.Remaining()) != "{}") Fuzz::Fail("the added element reads back changed");
        ++again;
    });
    if (again != 1) Fuzz::Fail("the queue holds more than the added element");
    return 0;
}
