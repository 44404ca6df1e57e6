#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/Media/Collider.h"
#include "engine/Render/Camera.h"
#include "engine/Render/LayerMask.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "game/Sources/Runtime/Activities/GameField/CellView.h"
#include "game/Sources/Runtime/Activities/GameField/GameFieldHelpers.h"
#include "game/Sources/Runtime/Activities/GameField/GameLayers.h"
#include "tests/engine/App/EngineTest.h"

namespace Client::Runtime {
namespace {

using Engine::GameObject;
using Engine::Vector3;

// A board of hex cells (a cell object with its CellView, a child holding the prism collider
// on the "Cell" layer) seen by a tilted perspective camera, as on the game field.
struct RaycastCellTest : Engine::Testing::EngineTest {
    Engine::Scene scene = runtime.Scenes().CreateScene("GameField");
    Engine::Camera* camera = nullptr;
    std::map<std::pair<int, int>, CellView*> cells;

    RaycastCellTest() {
        GameLayers::Register();
        Engine::Screen::SetSize(720, 1280);
        GameObject& eye = GameObject::Create("Main Camera");
        eye.GetTransform().SetPosition({0, -6, -12});
        eye.GetTransform().SetRotation(Engine::Quaternion::LookRotation(Vector3{0, 6, 12}.normalized()));
        camera = &eye.AddComponent<Engine::Camera>();
        camera->SetFieldOfView(40);
        for (int x = -2; x <= 2; ++x)
            for (int y = -2; y <= 2; ++y) AddCell(x, y);
    }

    // Flat-top hexagons of radius 0.5: columns 0.75 apart, odd columns half a cell higher.
    static Vector3 CellPosition(int x, int y) {
        const float height = std::sqrt(3.0f) * 0.5f;
        return {0.75f * static_cast<float>(x), -height * static_cast<float>(y) + ((x & 1) ? height * 0.5f : 0.0f), 0};
    }

    CellView& AddCell(int x, int y) {
        GameObject& cell = GameObject::Create("Cell " + FieldCoordinates{x, y}.ToString());
        cell.GetTransform().SetPosition(CellPosition(x, y));
        CellView& view = cell.AddComponent<CellView>();
        view.SetFieldCoordinates({x, y});
        GameObject& body = GameObject::Create("Collider", &cell.GetTransform());
        body.SetLayer(GameLayers::kCell);
        auto& prism = body.AddComponent<Engine::PrismCollider>();
        prism.SetRegularPolygon(6, 0.5f, 0.0f);
        prism.SetDepth(0.2f);
        cells[{x, y}] = &view;
        return view;
    }

    Engine::Ray RayThroughScreenPointOf(Vector3 world) const {
        return camera->ScreenPointToRay(camera->WorldToScreenPoint(world));
    }

    static std::string Name(const Engine::Ref<CellView>& cell) { return cell ? cell->FieldCoordinates().ToString() : "none"; }
};

TEST_F(RaycastCellTest, ACameraRayThroughACellFindsThatCell) {
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, -2}, std::pair{-1, 2}, std::pair{-2, 1}}) {
        const Vector3 centre = CellPosition(x, y);
        EXPECT_EQ(Name(GameFieldHelpers::RaycastCell(RayThroughScreenPointOf(centre))), (FieldCoordinates{x, y}.ToString()));
        // Near the left corner, still inside the same cell.
        EXPECT_EQ(Name(GameFieldHelpers::RaycastCell(RayThroughScreenPointOf(centre + Vector3{-0.4f, 0, 0}))),
                  (FieldCoordinates{x, y}.ToString()));
    }
    EXPECT_EQ(Name(GameFieldHelpers::RaycastCell(RayThroughScreenPointOf({5, 5, 0}))), "none") << "off the board";
}

TEST_F(RaycastCellTest, OnlyTheCellLayerCountsAndTriggersDo) {
    // A box on another layer in front of cell (0, 0) does not hide it.
    GameObject& cover = GameObject::Create("Cover");
    cover.GetTransform().SetPosition({0, 0, -1});
    cover.AddComponent<Engine::BoxCollider>().SetSize({3, 3, 0.1f});
    const Engine::Ray ray = RayThroughScreenPointOf(CellPosition(0, 0));
    EXPECT_EQ(Name(GameFieldHelpers::RaycastCell(ray)), "0, 0");

    // A trigger collider is hit as well.
    auto collider = cells[{0, 0}]->GetComponentInChildren<Engine::PrismCollider>();
    collider->SetIsTrigger(true);
    EXPECT_EQ(Name(GameFieldHelpers::RaycastCell(ray)), "0, 0");
    // Switched off (as while its stack changes), the cell is not found.
    collider->SetEnabled(false);
    EXPECT_EQ(Name(GameFieldHelpers::RaycastCell(ray)), "none");
    // A collider on the Cell layer without a CellView above it gives none.
    GameObject& stray = GameObject::Create("Stray");
    stray.SetLayer(GameLayers::kCell);
    stray.AddComponent<Engine::SphereCollider>();
    EXPECT_EQ(Name(GameFieldHelpers::RaycastCell(Engine::Ray({0, 0, -10}, {0, 0, 1}))), "none");
}

TEST_F(RaycastCellTest, TheHitNearestToItsOwnColliderWinsNotTheNearestAlongTheRay) {
    // Straight down the z axis at x = 0.3 through cell (0, 0) (hit 0.3 from its centre) and
    // a raised cell behind it centred on the ray (hit 0.1 from its centre).
    CellView& raised = AddCell(7, 7);
    raised.GetTransform().SetPosition({0.3f, 0, 3});
    const Engine::Ray ray({0.3f, 0, -10}, {0, 0, 1});
    EXPECT_EQ(Name(GameFieldHelpers::RaycastCell(ray)), "7, 7");
    raised.GetTransform().SetPosition({0.75f, 0, 3}); // now 0.45 from its centre
    EXPECT_EQ(Name(GameFieldHelpers::RaycastCell(ray)), "0, 0");
}

} // namespace
} // namespace Client::Runtime
