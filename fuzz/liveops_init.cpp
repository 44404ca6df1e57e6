#include "fuzz/LiveOpsFuzzSupport.h"
#include "packages/liveops/Network/Data/Responses.h"

// The init answer (catalogue, events, debug): reading throws only FormatError and a read
// answer survives writing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::ReadAnswer<SolVendar::LiveOpsSdk::InitResponse>(Fuzz::Text(data, size), "an init answer");
    return 0;
}
