#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "engine/Media/CharacterController.h"
#include "engine/Media/Collider.h"
#include "engine/Media/Collider2D.h"
#include "engine/Media/Rigidbody.h"
#include "engine/Render/Camera.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "tests/engine/App/EngineTest.h"

namespace Engine::Testing {
namespace {

struct PhysicsTest : EngineTest {
    PhysicsTest() {
        Screen::SetSize(800, 600);
        LayerMask::SetLayerName(8, "Board");
    }
    ~PhysicsTest() override { Screen::SetSize(720, 1280); }
    Scene scene = runtime.Scenes().CreateScene("Physics");
};

TEST_F(PhysicsTest, CameraRaysPickHexCellsAndBoxesOnNamedLayers) {
    GameObject& eye = GameObject::Create("Camera");
    eye.GetTransform().SetPosition({0, 0, -10});
    Camera& camera = eye.AddComponent<Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(3); // 100 pixels per unit

    // A pointy-top hex cell around (1, 0) and a box in front of the cell at (-1, 0).
    GameObject& cell = GameObject::Create("Cell");
    cell.SetLayer(LayerMask::NameToLayer("Board"));
    cell.GetTransform().SetPosition({1, 0, 0});
    PrismCollider& hex = cell.AddComponent<PrismCollider>();
    hex.SetRegularPolygon(6, 0.5f, 30.0f);
    hex.SetDepth(0.2f);
    GameObject& box = GameObject::Create("Box");
    box.GetTransform().SetPosition({-1, 0, -1});
    box.AddComponent<BoxCollider>().SetSize({1, 1, 1});

    struct Case {
        Vector2 screen;
        int mask;
        const char* hit;
        float distance;
    };
    const int everything = LayerMask::kDefaultRaycastLayers;
    const int board = LayerMask::GetMask({"Board"});
    const Case cases[] = {
        // Rays start on the near plane at z = -9.7; the cell's near cap is at z = -0.1.
        {{500, 300}, everything, "Cell", 9.6f},  // the centre of the cell
        {{540, 320}, everything, "Cell", 9.6f},  // inside, near the right edge (x = 0.433)
        {{500, 348}, everything, "Cell", 9.6f},  // near the upper corner (radius 0.5 straight up)
        {{545, 325}, everything, nullptr, 0},    // just past the right edge
        {{530, 345}, everything, nullptr, 0},    // past a slanted edge
        {{300, 300}, everything, "Box", 8.2f},   // the box's front face at z = -1.5
        {{300, 300}, board, nullptr, 0},         // the box is not on the board layer
        {{500, 300}, board, "Cell", 9.6f},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool any = Physics::Raycast(camera.ScreenPointToRay(Vector3(c.screen)), hit, 100.0f, c.mask);
        std::string name = any ? hit.collider->GetGameObject().Name() : "nothing";
        EXPECT_EQ(name, c.hit ? c.hit : "nothing") << c.screen.x << "," << c.screen.y;
        if (any && c.hit) {
            EXPECT_NEAR(hit.distance, c.distance, 1e-3f) << c.hit;
            EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f) << c.hit;
        }
    }

    // The ray through both stops at the nearer box; RaycastAll lists both, nearest first.
    box.GetTransform().SetPosition({1, 0, -2});
    Ray ray = camera.ScreenPointToRay({500, 300, 0});
    auto all = Physics::RaycastAll(ray, 100.0f);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].collider->GetGameObject().Name(), "Box");
    EXPECT_EQ(all[1].collider->GetGameObject().Name(), "Cell");
    RaycastHit near;
    EXPECT_FALSE(Physics::Raycast(ray, near, 5.0f)); // out of reach
    hex.SetEnabled(false);
    box.SetActive(false);
    EXPECT_FALSE(Physics::Raycast(ray, near, 100.0f));
    hex.SetEnabled(true);
    hex.SetIsTrigger(true);
    EXPECT_FALSE(Physics::Raycast(ray, near, 100.0f, everything, QueryTriggerInteraction::Ignore));
    EXPECT_TRUE(Physics::Raycast(ray, near, 100.0f, everything, QueryTriggerInteraction::Collide));
    EXPECT_TRUE(near.rigidbody() == nullptr);
    cell.AddComponent<Rigidbody>();
    EXPECT_TRUE(near.rigidbody() != nullptr);
}

TEST_F(PhysicsTest, RaycastNonAllocFillsAtMostTheBufferInEnableOrder) {
    // Three boxes on one ray, enabled far, near, middle; one more off the ray.
    for (auto [name, z] : {std::pair{"Far", 6.0f}, std::pair{"Near", 2.0f}, std::pair{"Middle", 4.0f},
                           std::pair{"Aside", 3.0f}}) {
        GameObject& box = GameObject::Create(name);
        box.GetTransform().SetPosition({std::string(name) == "Aside" ? 5.0f : 0.0f, 0, z});
        box.AddComponent<BoxCollider>();
    }
    const Ray ray({0, 0, 0}, {0, 0, 1});
    std::array<RaycastHit, 2> two;
    ASSERT_EQ(Physics::RaycastNonAlloc(ray, two), 2);
    EXPECT_EQ(two[0].collider->GetGameObject().Name(), "Far");
    EXPECT_EQ(two[1].collider->GetGameObject().Name(), "Near");
    EXPECT_NEAR(two[1].distance, 1.5f, 1e-4f);

    std::array<RaycastHit, 5> five;
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, five), 3);
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, five, 3.0f), 1) << "only the near box within reach";
    EXPECT_EQ(Physics::RaycastNonAlloc(ray, std::span<RaycastHit>()), 0);
}

TEST_F(PhysicsTest, TwoDimensionalRaysPointsAndDestroyedHits) {
    GameObject& slot = GameObject::Create("Slot");
    slot.GetTransform().SetPosition({2, 0, 0});
    BoxCollider2D& box = slot.AddComponent<BoxCollider2D>();
    box.SetSize({1, 2});
    GameObject& coin = GameObject::Create("Coin");
    coin.GetTransform().SetPosition({5, 0, 0});
    coin.AddComponent<CircleCollider2D>().SetRadius(0.5f);
    Rigidbody2D& body = coin.AddComponent<Rigidbody2D>();

    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider->GetGameObject().Name(), "Slot");
    EXPECT_NEAR(hit.distance, 1.5f, 1e-5f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-5f);
    EXPECT_TRUE(hit.rigidbody() == nullptr);
    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_NEAR(all[1].distance, 4.5f, 1e-5f);
    EXPECT_EQ(all[1].rigidbody().Get(), &body);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 1.0f));
    EXPECT_EQ(Physics2D::OverlapPoint({2.4f, 0.9f}).Get(), &box);
    EXPECT_TRUE(Physics2D::OverlapPoint({2.6f, 0}) == nullptr);

    RaycastHit2D onCoin = all[1];
    Object::DestroyImmediate(&coin);
    EXPECT_TRUE(onCoin.collider == nullptr);
    EXPECT_TRUE(onCoin.rigidbody() == nullptr);
}

TEST_F(PhysicsTest, BodiesRecordPushesAndControllersMove) {
    GameObject& object = GameObject::Create("Body");
    Rigidbody& body = object.AddComponent<Rigidbody>();
    body.AddForce({0, 1, 0});
    body.AddForce({0, 1, 0}, ForceMode::Impulse);
    body.AddTorque({1, 0, 0});
    ASSERT_EQ(body.Pushes().size(), 3u);
    EXPECT_EQ(body.Pushes()[0].mode, ForceMode::Force);
    EXPECT_EQ(body.Pushes()[1].mode, ForceMode::Impulse);
    EXPECT_TRUE(body.Pushes()[2].torque);
    body.SetIsKinematic(true);
    EXPECT_TRUE(body.IsKinematic());

    Rigidbody2D& flat = GameObject::Create("Flat").AddComponent<Rigidbody2D>();
    flat.SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    EXPECT_EQ(static_cast<int>(flat.Constraints()), 5);
    flat.SetRotation(30);
    EXPECT_NEAR(flat.Rotation(), 30.0f, 1e-4f);

    CharacterController& controller = GameObject::Create("Walker").AddComponent<CharacterController>();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(controller.Move({0, 0, 1}), CollisionFlags::None);
    EXPECT_EQ(controller.GetTransform().Position(), (Vector3{0, 0, 3}));
    EXPECT_EQ(controller.Moves().size(), 3u);
}

} // namespace
} // namespace Engine::Testing
