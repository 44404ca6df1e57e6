#include <cstdint>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "game/Sources/Runtime/Activities/Leaderboard/Trophies/LeaderboardLeagueTrophyCollection.h"
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"
#include "game/Sources/Runtime/Configuration/Pictures/PixelPicture.h"

// The avatars collection, the reward icons and the league trophies (their pictures as palette and rows): reading
// never throws, and every picture that reads has the size of its rows within the cap.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Client::Runtime;
    const std::string text(Fuzz::Text(data, size));
    const auto check = [&](const std::shared_ptr<Engine::Sprite>& picture) {
        if (!picture) return;
        const auto rect = picture->GetRect();
        if (rect.width < 1 || rect.height < 1 || rect.width > PixelPicture::MaxSide || rect.height > PixelPicture::MaxSide)
            Fuzz::Fail("a picture outside the size cap", text);
    };
    const auto avatars = AvatarsCollection::Parse(text); // held: the loop reads its list
    for (const AvatarData& avatar : avatars->Avatars) check(avatar.AvatarSprite);
    const auto icons = RewardsIcons::Parse(text);
    for (const RewardsIcons::IconData& icon : icons->Icons) check(icon.Icon);
    (void)icons->Find("coins");
    const auto trophies = LeaderboardLeagueTrophyCollection::Parse(text);
    for (const LeaderboardLeagueTrophyData& trophy : trophies->Trophies()) check(trophy.TrophySprite());
    (void)trophies->Find("bronze");
    return 0;
}
