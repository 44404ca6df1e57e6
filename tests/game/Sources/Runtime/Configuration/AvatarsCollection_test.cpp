/*
 * Checks how avatars are read from JSON and turned into sprites. The built-in collection is held
 * against the unlock table of the game configuration, while small inline documents pin the pixel
 * layout, the alpha and the handling of bad data. The last test follows a sprite property as the
 * avatar behind it changes.
 */
#include "game/Sources/Runtime/Configuration/AvatarsCollection.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/Render/Texture.h"
#include "engine/Storage/Resources.h"
#include "game/Sources/Runtime/Activities/Avatar/AvatarsCollectionExtension.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

struct AvatarsTest : Engine::Testing::EngineTest {};

// Every avatar the configuration unlocks has its picture, in the configuration's order.
TEST_F(AvatarsTest, TheBuiltInCollectionHasAPicturePerUnlockableAvatar) {
    // An ordered parse keeps the keys in file order, which a plain nlohmann object would sort, so
    // the later comparison with the collection tests order as well as content.
    const auto configuration = nlohmann::ordered_json::parse(*Engine::Resources::LoadText("GameConfiguration"));
    std::vector<std::string> unlockable;
    for (const auto& [id, level] : configuration.at("AvatarsUnlock").items()) unlockable.push_back(id);
    ASSERT_EQ(unlockable, (std::vector<std::string>{"avatar_01", "avatar_02", "avatar_03", "avatar_04", "avatar_05"}));

    const auto avatars = AvatarsCollection::BuiltIn();
    std::vector<std::string> ids;
    for (const AvatarData& avatar : avatars->Avatars) {
        ids.push_back(avatar.AvatarId);
        ASSERT_NE(avatar.AvatarSprite, nullptr) << avatar.AvatarId;
        EXPECT_EQ(avatar.AvatarSprite->GetRect().width, 16);
    }
    EXPECT_EQ(ids, unlockable);
    // Find returns a pointer into the collection itself, so the address is compared, and an
    // unknown id gives null.
    EXPECT_EQ(avatars->Find("avatar_03"), &avatars->Avatars[2]);
    EXPECT_EQ(avatars->Find("avatar_99"), nullptr);
    EXPECT_EQ(log->Count(Engine::LogLevel::Error), 0u);
}

// Texture rows count from the bottom while the text lists them from the top. With two rows, "rg."
// lands at y = 1 and "..r" at y = 0. The last two hex digits of a colour are its alpha, so 80
// gives 128; six digits give an opaque 255.
TEST_F(AvatarsTest, APictureIsItsRowsFromTheTopWithItsPalette) {
    const auto avatars = AvatarsCollection::Parse(R"({"Avatars": [{"AvatarId": "a", "AvatarSprite":
        {"Palette": {"r": "#ff0000", "g": "#00ff0080"}, "Pixels": ["rg.", "..r"]}}]})");
    ASSERT_EQ(avatars->Avatars.size(), 1u);
    const auto& sprite = avatars->Avatars[0].AvatarSprite;
    ASSERT_NE(sprite, nullptr);
    auto texture = std::dynamic_pointer_cast<Engine::Texture2D>(sprite->GetTexture());
    ASSERT_NE(texture, nullptr);
    ASSERT_EQ(texture->Width(), 3);
    ASSERT_EQ(texture->Height(), 2);
    EXPECT_EQ(static_cast<Engine::Color32>(texture->GetPixel(0, 1)), (Engine::Color32{255, 0, 0, 255})) << "top left";
    EXPECT_EQ(static_cast<Engine::Color32>(texture->GetPixel(1, 1)), (Engine::Color32{0, 255, 0, 128}));
    EXPECT_EQ(texture->GetPixel(2, 1).a, 0.0f) << "a key without a colour is clear";
    EXPECT_EQ(static_cast<Engine::Color32>(texture->GetPixel(2, 0)), (Engine::Color32{255, 0, 0, 255})) << "bottom right";
}

// Bad data never throws: it is logged, and what reads is kept.
TEST_F(AvatarsTest, BadDataIsLoggedAndLeftOut) {
    // The expected outcome: the ids that stay, and for each of them whether it still has a sprite.
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> ids;
        std::vector<bool> pictures;
    };
    // An entry without an id is dropped, whereas a faulty picture costs only the sprite and the id
    // stays. The last case has a single row of 200 pixels, so its rows are even and its palette is
    // valid, and size alone makes it fail.
    const Case cases[] = {
        {"not json", "{", {}, {}},
        {"no list", R"({"Avatars": 3})", {}, {}},
        {"an entry without id", R"({"Avatars": [{"AvatarSprite": {}}, {"AvatarId": "b"}]})", {"b"}, {false}},
        {"uneven rows", R"({"Avatars": [{"AvatarId": "a", "AvatarSprite": {"Palette": {}, "Pixels": ["aa", "a"]}}]})", {"a"}, {false}},
        {"a bad colour", R"({"Avatars": [{"AvatarId": "a", "AvatarSprite": {"Palette": {"a": "#zz0000"}, "Pixels": ["a"]}}]})", {"a"}, {false}},
        {"a long key", R"({"Avatars": [{"AvatarId": "a", "AvatarSprite": {"Palette": {"ab": "#000000"}, "Pixels": ["a"]}}]})", {"a"}, {false}},
        {"too large", R"({"Avatars": [{"AvatarId": "a", "AvatarSprite": {"Palette": {}, "Pixels": [")" + std::string(200, 'a') + R"("]}}]})", {"a"}, {false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this, an error logged by an earlier case would satisfy the count at the end of
        // this one.
        log->Clear();
        const auto avatars = AvatarsCollection::Parse(c.text);
        std::vector<std::string> ids;
        std::vector<bool> pictures;
        for (const AvatarData& avatar : avatars->Avatars) {
            ids.push_back(avatar.AvatarId);
            pictures.push_back(avatar.AvatarSprite != nullptr);
        }
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(pictures, c.pictures);
        EXPECT_GE(log->Count(Engine::LogLevel::Error), 1u);
    }
}

// The sprite property is made once, over the first avatar, and must follow the held value
// afterwards, so it may not keep the sprite it saw at creation.
TEST_F(AvatarsTest, TheSpritePropertyReadsTheAvatarHeldAtEachRead) {
    const auto avatars = AvatarsCollection::BuiltIn();
    ASSERT_GE(avatars->Avatars.size(), 2u);
    auto held = std::make_shared<BehaviorTree::StateProperty<AvatarData>>(avatars->Avatars[0]);
    const auto sprite = AvatarsCollectionExtension::AvatarSprite(held);
    EXPECT_EQ(sprite->Value(), avatars->Avatars[0].AvatarSprite);
    held->SetValue(avatars->Avatars[1]);
    EXPECT_EQ(sprite->Value(), avatars->Avatars[1].AvatarSprite);
}

} // namespace
} // namespace Client::Runtime
