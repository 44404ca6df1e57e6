/*
 * Checks a lookup by name among the children of a transform, which gives the first direct child
 * with exactly that name, or an empty result when there is none.
 */
#include "game/Sources/Runtime/System/UI/FindExtensions.h"

#include <gtest/gtest.h>

#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

struct FindExtensionsTest : Engine::Testing::EngineTest {
    Engine::Scene scene = runtime.Scenes().CreateScene("Find");
};

TEST_F(FindExtensionsTest, FirstDirectChildByExactName) {
    Engine::GameObject& parent = Engine::GameObject::Create("Cell");
    Engine::GameObject& first = Engine::GameObject::Create("Lock", &parent.GetTransform());
    // A second child of the same name, so the address check below proves that the earlier one
    // wins.
    Engine::GameObject::Create("Lock", &parent.GetTransform());
    Engine::GameObject& holder = Engine::GameObject::Create("Holder", &parent.GetTransform());
    // The name exists only one level further down, which makes the empty result for it a matter of
    // depth.
    Engine::GameObject::Create("Deep", &holder.GetTransform());
    Engine::GameObject::Create("lock", &parent.GetTransform());

    EXPECT_EQ(FindExtensions::FindSceneObjectInTransformByName(parent.GetTransform(), "Lock").Get(), &first);
    EXPECT_FALSE(FindExtensions::FindSceneObjectInTransformByName(parent.GetTransform(), "Deep")) << "grandchildren are not searched";
    // The beginning of an existing name is no match.
    EXPECT_FALSE(FindExtensions::FindSceneObjectInTransformByName(parent.GetTransform(), "Loc"));
    EXPECT_FALSE(FindExtensions::FindSceneObjectInTransformByName(holder.GetTransform().GetChild(0), "Lock")) << "no children";
}

} // namespace
} // namespace Client::Runtime
