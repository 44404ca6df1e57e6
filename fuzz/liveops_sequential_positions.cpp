#include <cstddef>
#include <cstdint>

#include "engine/Core/Errors.h"
#include "fuzz/FuzzSupport.h"
#include "packages/liveops/Expiration/SequentialOffersCurrentPositionsData.h"

// The stored positions of sequential offers (a file of the persistent-data folder): it reads,
// writes back and reads again the same, or fails with FormatError only.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto json = Fuzz::ParseJson(Fuzz::Text(data, size));
    if (!json) return 0;
    try {
        const auto positions = json->get<SolVendar::LiveOpsSdk::SequentialOffersCurrentPositionsData>();
        const Engine::Json written = positions;
        const auto again = written.get<SolVendar::LiveOpsSdk::SequentialOffersCurrentPositionsData>();
        if (again.CurrentPositionDatas.size() != positions.CurrentPositionDatas.size()) Fuzz::Fail("the positions did not read back", written.dump());
    } catch (const Engine::FormatError&) {
    } catch (const std::exception& error) {
        Fuzz::Fail("reading the positions threw something other than FormatError", error.what());
    }
    return 0;
}
