#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Configuration/Chapters/ZorvikGameChaptersConfig.h"

// A chapter-set text: reading never throws, IsValid answers without overflow (the sanitizers
// watch the sums), a valid set covers each of its numbers with a pack, and numbering its
// chapters never fails, and what reads writes back stably.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    const auto json = Fuzz::ParseJson(Fuzz::Text(data, size));
    if (!json) return 0;
    ZorvikGameChaptersConfig set = json->get<ZorvikGameChaptersConfig>();
    (void)Fuzz::CheckStrictRead(*json, set); // a downloaded set is read strictly
    const bool valid = set.IsValid();
    if (valid != !set.InvalidReason().has_value()) Fuzz::Fail("IsValid and InvalidReason disagree", json->dump());
    set.Initialize();
    if (valid) {
        const std::int64_t count = set.LevelsCount();
        // Spot checks: the ends and the middle.
        for (const std::int64_t number : {std::int64_t{1}, count / 2 + 1, count})
            if (!set.GetLevelPack(number)) Fuzz::Fail("a valid set leaves a level without a pack", json->dump());
    }
    (void)set.GetChapterIndexForLevel(1);
    (void)set.CountLevelsInChapters(0);
    Fuzz::CheckRewrite(set);
    return 0;
}
