#include <cstdint>
#include <string>

#include "engine/Json/Json.h"
#include "fuzz/FuzzSupport.h"
#include "packages/platform/Rewards/RewardModels.h"

// The unconsumed-rewards answer of the game server, parsed as the game does (nesting bounded):
// reading never throws, what reads is written back as text that reads the same, and every
// metadata and attribute reader gives a value for every key.
namespace {

void ReadEveryEntry(const SolVendar::Rewards::Reward& reward, int depth) {
    if (reward.Attributes)
        for (const auto& [key, value] : *reward.Attributes) {
            (void)reward.GetAttribute<std::int64_t>(key);
            (void)reward.GetAttribute<std::int32_t>(key);
            (void)reward.GetAttribute<double>(key);
            (void)reward.GetAttribute<bool>(key);
            (void)reward.GetAttribute<std::string>(key);
        }
    if (depth < 64)
        for (const auto& nested : reward.Rewards) ReadEveryEntry(nested, depth + 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto parsed = Engine::TryParseJson(Fuzz::Text(data, size));
    if (!parsed.Value) return 0;
    SolVendar::Rewards::UnconsumedResponse response;
    try {
        response = parsed.Value->get<SolVendar::Rewards::UnconsumedResponse>();
    } catch (const std::exception& error) {
        Fuzz::Fail("reading an answer threw", error.what()); // records keep defaults for bad values
    }
    Fuzz::CheckRewrite(response);
    (void)Fuzz::CheckStrictRead(*parsed.Value, response); // how the client reads the answer
    for (const SolVendar::Rewards::UserReward& item : response.Items) {
        if (item.Metadata)
            for (const auto& [key, value] : *item.Metadata) {
                (void)item.GetFromMetadata<std::int64_t>(key);
                (void)item.GetFromMetadata<std::uint8_t>(key);
                (void)item.GetFromMetadata<float>(key);
                (void)item.GetFromMetadata<std::string>(key);
            }
        ReadEveryEntry(item.Reward, 0);
    }
    return 0;
}
