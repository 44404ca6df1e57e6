/*
 * Checks the lookup of reward pictures by id and the way SetIcon puts them on an image, for parsed
 * and for built-in icons.
 */
#include "game/Sources/Runtime/Activities/Shared/Rewards/RewardsIcons.h"

#include <gtest/gtest.h>

#include "engine/Ui/Image.h"
#include "engine/Scenes/GameObject.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

struct RewardsIconsTest : Engine::Testing::EngineTest {};

TEST_F(RewardsIconsTest, RewardIconsTakeTheFirstEntryOfAnId) {
    // Both entries use the same id with different pictures; both stay in the list, but Find
    // returns the first.
    const auto icons = RewardsIcons::Parse(R"({"Icons": [{"RewardId": "coins", "Icon": {"Palette": {"a": "#ffffff"}, "Pixels": ["a"]}},
        {"RewardId": "coins", "Icon": {"Palette": {"a": "#000000"}, "Pixels": ["aa"]}}]})");
    ASSERT_EQ(icons->Icons.size(), 2u);
    EXPECT_EQ(icons->Find("coins"), icons->Icons[0].Icon);
    EXPECT_EQ(icons->Find("gems"), nullptr);
    const auto builtIn = RewardsIcons::BuiltIn();
    for (const char* id : {"coins", "powerup_hammer", "powerup_shuffle", "powerup_hand", "infinite_life"})
        EXPECT_NE(builtIn->Find(id), nullptr) << id;
}

TEST_F(RewardsIconsTest, AnIdWithoutIconClearsTheImage) {
    const auto icons = RewardsIcons::BuiltIn();
    auto scene = runtime.Scenes().CreateScene("Lobby");
    auto& image = Engine::GameObject::Create("Icon").AddComponent<Engine::Image>();
    icons->SetIcon(Engine::Ref<Engine::Image>(&image), "coins");
    EXPECT_EQ(image.GetSprite(), icons->Find("coins"));
    // The image already shows coins here, so a null sprite proves that an id without a picture
    // removes the old one.
    icons->SetIcon(Engine::Ref<Engine::Image>(&image), "powerup_low");
    EXPECT_EQ(image.GetSprite(), nullptr);
}

} // namespace
} // namespace Client::Runtime
