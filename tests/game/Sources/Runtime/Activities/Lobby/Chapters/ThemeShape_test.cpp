/*
 * Checks how ThemeShape reads its fields from JSON and what it makes of them once it is a
 * component. The first test feeds it malformed fields and expects a format error. The second
 * parses good fields, passes them to AddComponent and looks at the Image and RectTransform found
 * on the object afterwards.
 */
#include <string>

#include <gtest/gtest.h>

#include "engine/Assets/AssetResolver.h"
#include "engine/Core/Errors.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "game/Sources/Runtime/Activities/Lobby/Chapters/ThemeShape.h"
#include "game/Sources/Runtime/System/Look/Look.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

struct ThemeShapeTest : Engine::Testing::EngineTest {
    ThemeShapeTest() { runtime.Scenes().SetActiveScene(runtime.Scenes().CreateScene("Lobby")); }
    Engine::EmptyAssetResolver resolver;
};

TEST_F(ThemeShapeTest, BadFieldsFailTheRead) {
    // The cases are an unknown shape name, a number for the name, a size with one number, a text
    // coordinate and a text colour.
    for (const char* fields : {R"({"shape": "Blob"})", R"({"shape": 3})", R"({"size": [1]})", R"({"position": ["a", 1]})",
                               R"({"color": "red"})"}) {
        ThemeShape shape;
        EXPECT_THROW(ThemeShape::Read(shape, Engine::Json::parse(fields), resolver), Engine::FormatError) << fields;
    }
}

TEST_F(ThemeShapeTest, AWokenShapeIsTheLooksShapeWhereItsFieldsPlaceIt) {
    ThemeShape fields;
    ThemeShape::Read(fields, Engine::Json::parse(R"({"shape": "Hexagon", "color": [0.5, 0.25, 1, 1], "size": [80, 60], "position": [-30, 150]})"),
                     resolver);
    Engine::GameObject& parent = Engine::GameObject::Create<Engine::RectTransform>("Parent");
    Engine::GameObject& object = Engine::GameObject::Create("Hexident", &parent.GetTransform());
    auto& shape = object.AddComponent<ThemeShape>(fields);
    (void)shape;
    // The test adds no Image itself, so finding one here shows that adding ThemeShape brought it.
    const Engine::Ref<Engine::Image> image = object.GetComponent<Engine::Image>();
    ASSERT_TRUE(image);
    EXPECT_EQ(image->GetSprite(), Look::Shapes::Hexagon());
    EXPECT_EQ(image->GetColor(), (Engine::Color{0.5f, 0.25f, 1, 1}));
    EXPECT_FALSE(image->RaycastTarget()) << "a drawn piece never takes a press from the map";
    // Casting to a reference throws std::bad_cast if the transform is no RectTransform, which
    // fails the test.
    const auto& rect = dynamic_cast<const Engine::RectTransform&>(object.GetTransform());
    EXPECT_EQ(rect.SizeDelta(), (Engine::Vector2{80, 60}));
    EXPECT_EQ(rect.AnchoredPosition(), (Engine::Vector2{-30, 150}));
}

} // namespace
} // namespace Client::Runtime
