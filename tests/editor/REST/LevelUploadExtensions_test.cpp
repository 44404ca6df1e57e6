#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "editor/REST/LevelUploadExtensions.h"

namespace Client::LevelEditor {
namespace {

using Client::Runtime::LevelLayoutConfig;

// A layout with a member of every kind: cells with locks, colours, targets, hand names, set
// and unset optional settings, a fixed hand; ContentHash none and BankId 0, as callers send.
LevelLayoutConfig FixedLayout() {
    LevelLayoutConfig layout;
    layout.Id = "level_hash";
    layout.ContentHash = std::nullopt;
    layout.BankId = 0;
    layout.Colors = {u'a', u'b', u'c'};
    layout.Field = Client::Runtime::FieldConfiguration({"pos:0.0;stack:aab", "pos:1.-1;w:2", "pos:-1.1;s:50"});
    layout.PredefinedHandBRC = Client::Runtime::LevelConfiguration::PredefinedHands{{0, {"ab", "c"}}, {2, {"cc"}}};
    layout.TargetScore = 120;
    layout.TargetWoodPlanks = 2;
    layout.InvisibleHand = "tutorial";
    layout.GameBoardRotation = 30.0f;
    layout.IsHard = true;
    layout.MaxBlockSize = 4;
    return layout;
}

// The text the hash is taken of, checked in: the levels file's keys in its order, compact,
// unset settings left out; and the first 8 hex digits of its SHA-256 (sha256sum of the text).
constexpr const char* FixedLayoutText =
    R"({"Id":"level_hash","BankId":0,"ContentHash":null,"Colors":["a","b","c"],"Field":{"CellsString":["pos:0.0;stack:aab",)"
    R"("pos:1.-1;w:2","pos:-1.1;s:50"]},"PredefinedHandBRC":{"0":["ab","c"],"2":["cc"]},"TargetScore":120,"TargetWoodPlanks":2,)"
    R"("TargetCoins":0,"TargetGems":0,"TargetHeartGems":0,"TargetStarGems":0,"TargetEggs":0,"TargetEggsBrown":0,)"
    R"("TargetSleepingTile":0,"InvisibleHand":"tutorial","BankStackInjection":null,"GameBoardRotation":30.0,"MaxBlockSize":4,)"
    R"("IsHard":true})";
constexpr const char* FixedLayoutHash = "c28b8a43";

TEST(LevelUploadExtensions, HashTheCompactTextOfTheLayout) {
    EXPECT_EQ(LevelUploadExtensions::CompactText(FixedLayout()), FixedLayoutText);
    EXPECT_EQ(LevelUploadExtensions::GetHashString(FixedLayout()), FixedLayoutHash);
    EXPECT_EQ(LevelUploadExtensions::MaxLength, 8u);
}

// The same layout gives the same digits; a change of any member, one the game plays or
// one it only carries, gives others.
TEST(LevelUploadExtensions, TheSameLayoutHashesTheSameAndAChangedOneOtherwise) {
    const std::string hash = LevelUploadExtensions::GetHashString(FixedLayout());
    EXPECT_EQ(LevelUploadExtensions::GetHashString(FixedLayout()), hash);
    struct Change {
        const char* name;
        std::function<void(LevelLayoutConfig&)> apply;
    };
    const Change changes[] = {
        {"target", [](LevelLayoutConfig& l) { l.TargetScore = 121; }},
        {"cell", [](LevelLayoutConfig& l) { l.Field = Client::Runtime::FieldConfiguration({"pos:0.0;stack:aab", "pos:1.-1;w:3", "pos:-1.1;s:50"}); }},
        {"colours", [](LevelLayoutConfig& l) { l.Colors = {u'a', u'c', u'b'}; }},
        {"unset setting", [](LevelLayoutConfig& l) { l.MaxBlockSize.reset(); }},
        {"hard false", [](LevelLayoutConfig& l) { l.IsHard = false; }},
        {"hand", [](LevelLayoutConfig& l) { l.PredefinedHandBRC = Client::Runtime::LevelConfiguration::PredefinedHands{{0, {"ab", "c"}}}; }},
        {"content hash", [&hash](LevelLayoutConfig& l) { l.ContentHash = hash; }},
        {"bank", [](LevelLayoutConfig& l) { l.BankId = 3; }},
    };
    for (const Change& change : changes) {
        LevelLayoutConfig changed = FixedLayout();
        change.apply(changed);
        const std::string other = LevelUploadExtensions::GetHashString(changed);
        EXPECT_EQ(other.size(), 8u) << change.name;
        EXPECT_NE(other, hash) << change.name;
    }
}

} // namespace
} // namespace Client::LevelEditor
