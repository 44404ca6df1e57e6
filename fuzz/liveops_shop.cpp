#include <optional>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "packages/liveops/Json/JSON.h"
#include "packages/liveops/LiveOps/LiveOpsShop.h"

// The shop catalogue as the service sends it: reading throws only FormatError, and a
// catalogue that reads is written and read back with the same store ids and payloads.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace SolVendar::LiveOpsSdk;
    const std::string_view text = Fuzz::Text(data, size);
    std::optional<Shop> read;
    try {
        read = JSON::Deserialize<Shop>(text);
    } catch (const Engine::FormatError&) {
    } catch (const std::exception& error) {
        Fuzz::Fail("reading a catalogue threw something other than FormatError", error.what());
    }
    if (!read) return 0;
    const std::string written = Engine::DumpJson(Engine::Json(*read));
    Shop again;
    try {
        again = JSON::Deserialize<Shop>(written);
    } catch (const std::exception& error) {
        Fuzz::Fail("a written catalogue does not read back", written, error.what());
    }
    if (again.StoreProductIds != read->StoreProductIds) Fuzz::Fail("the store ids changed through writing", written);
    if (Engine::DumpJson(Engine::Json(again)) != written) Fuzz::Fail("a catalogue reads back changed", written);
    return 0;
}
