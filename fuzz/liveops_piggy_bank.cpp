#include "fuzz/LiveOpsFuzzSupport.h"
#include "packages/liveops/Network/Data/Responses.h"

// The piggy-bank answer: reading throws only FormatError and a read answer survives writing.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Fuzz::ReadAnswer<SolVendar::LiveOpsSdk::PiggyBankResponse>(Fuzz::Text(data, size), "a piggy-bank answer");
    return 0;
}
