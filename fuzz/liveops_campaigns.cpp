#include "fuzz/LiveOpsFuzzSupport.h"
#include "packages/liveops/Network/Data/Responses.h"

// The campaigns answer (also the lasting-creatives file): reading throws only FormatError, a
// read answer survives writing, and each creative's store ids are the same after it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace SolVendar::LiveOpsSdk;
    const auto read = Fuzz::ReadAnswer<LiveOpsCampaignsResponse>(Fuzz::Text(data, size), "a campaigns answer");
    if (!read || !read->CreativeModels) return 0;
    for (const CreativeModel& creative : *read->CreativeModels) {
        CreativeModel again = creative;
        again.CollectStoreProductIds();
        if (again.StoreProductIds != creative.StoreProductIds) Fuzz::Fail("the store ids changed when gathered again", creative.InternalName);
    }
    return 0;
}
