// Cost of one pointer raycast through an overlay canvas of 500 UI elements (target: at
// most 20 us). The pointer is placed where every element above the hit one must be tested
// first (the hit is the first drawn element), and where nothing is hit at all.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/App/Runtime.h"
#include "engine/Render/Screen.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/EventSystem.h"
#include "engine/Ui/GraphicRaycaster.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/UiSystem.h"

using namespace Engine;

namespace {

// 25 row panels of 20 images each, under one canvas: 500 elements that take hits, plus a
// full-screen background drawn first.
struct UiScene {
    UiScene() {
        Screen::SetSize(1080, 1920);
        runtime.Scenes().CreateScene("Bench");
        GameObject& root = GameObject::Create<RectTransform>("Canvas");
        root.AddComponent<Canvas>();
        root.AddComponent<GraphicRaycaster>();
        auto& canvasRect = dynamic_cast<RectTransform&>(root.GetTransform());
        GameObject& background = GameObject::Create<RectTransform>("Background", &canvasRect);
        auto& backgroundRect = dynamic_cast<RectTransform&>(background.GetTransform());
        backgroundRect.SetAnchorMin({0, 0});
        backgroundRect.SetAnchorMax({1, 1});
        backgroundRect.SetSizeDelta({0, 0});
        background.AddComponent<Image>();
        for (int row = 0; row < 25; ++row) {
            GameObject& panel = GameObject::Create<RectTransform>("Row " + std::to_string(row), &canvasRect);
            auto& panelRect = dynamic_cast<RectTransform&>(panel.GetTransform());
            panelRect.SetSizeDelta({1000, 60});
            panelRect.SetAnchoredPosition({0, 900.0f - row * 70.0f});
            for (int i = 0; i < 19; ++i) {
                GameObject& cell = GameObject::Create<RectTransform>("Cell", &panelRect);
                auto& rect = dynamic_cast<RectTransform&>(cell.GetTransform());
                rect.SetSizeDelta({45, 45});
                rect.SetAnchoredPosition({-475.0f + i * 50.0f, 0});
                if (i % 4 == 1) rect.SetLocalEulerAngles({0, 0, 15}); // some rotated elements
                cell.AddComponent<Image>();
            }
            panel.AddComponent<Image>(); // the row's own backdrop: 20 graphics a row
        }
        UiSystem::Refresh();
    }
    Runtime runtime;
};

void BM_RaycastHitsTheLowestElement(benchmark::State& state) {
    UiScene scene;
    Vector2 between{540, 50}; // below every row: only the background is hit
    if (!UiSystem::Raycast(between).IsValid()) state.SkipWithError("the background was not hit");
    for (auto _ : state) benchmark::DoNotOptimize(UiSystem::Raycast(between));
    state.counters["elements"] = 500;
}
BENCHMARK(BM_RaycastHitsTheLowestElement)->Unit(benchmark::kMicrosecond);

void BM_RaycastMissesEverything(benchmark::State& state) {
    UiScene scene;
    GameObject* background = nullptr;
    for (const Ref<GameObject>& root : scene.runtime.Scenes().GetActiveScene().GetRootGameObjects())
        background = &root->GetTransform().GetChild(0).GetGameObject();
    background->SetActive(false);
    Vector2 outside{540, 50};
    if (UiSystem::Raycast(outside).IsValid()) state.SkipWithError("something was hit");
    for (auto _ : state) benchmark::DoNotOptimize(UiSystem::Raycast(outside));
    state.counters["elements"] = 500;
}
BENCHMARK(BM_RaycastMissesEverything)->Unit(benchmark::kMicrosecond);

void BM_EventSystemPointerMove(benchmark::State& state) {
    UiScene scene;
    EventSystem& system = GameObject::Create("EventSystem").AddComponent<EventSystem>();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        system.ProcessPointer(flip ? Vector2{540, 50} : Vector2{100, 1860}, false, false);
    }
}
BENCHMARK(BM_EventSystemPointerMove)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
