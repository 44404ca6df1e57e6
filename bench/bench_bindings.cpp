// Cost of the engine bindings that trees touch every tick. Targets: a held-target view read
// (CanvasGroupExtensions.AlphaAsProperty) at most 30 ns and a write at most 50 ns; a
// TextLabelExtensions.Text write of a short text at most 60 ns; a SetTextureAsNode run with
// material, name and texture held at most 60 ns.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/App/Runtime.h"
#include "engine/Render/Material.h"
#include "engine/Render/Texture.h"
#include "engine/Scenes/GameObject.h"
#include "engine/Scenes/SceneManager.h"
#include "engine/Ui/Canvas.h"
#include "engine/Ui/CanvasGroup.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/TextGraphic.h"
#include "packages/behaviortree-engine/Extensions/Bindings/CanvasGroupExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/MaterialExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/TextExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"

using namespace Engine;
using BehaviorTree::StateProperty;

namespace {

// Builds a Canvas, Panel, Score hierarchy with a canvas group on the panel and a label on the
// score object. The runtime is declared first, so it exists before the constructor body creates
// any object, and it is destroyed after both references.
struct BindingScene {
    BindingScene() {
        runtime.Scenes().CreateScene("Bench");
        GameObject& root = GameObject::Create<RectTransform>("Canvas");
        root.AddComponent<Canvas>();
        GameObject& panel = GameObject::Create<RectTransform>("Panel", &root.GetTransform());
        group = Ref<CanvasGroup>(panel.AddComponent<CanvasGroup>());
        GameObject& score = GameObject::Create<RectTransform>("Score", &panel.GetTransform());
        label = Ref<TextLabel>(score.AddComponent<TextLabel>());
    }
    Runtime runtime;
    Ref<CanvasGroup> group;
    Ref<TextLabel> label;
};

// The property is built once, outside the loop, so only the read through it is timed, not the
// binding's construction.
void BM_CanvasGroupAlphaReadHeld(benchmark::State& state) {
    BindingScene scene;
    auto alpha = BehaviorTree::Engine::CanvasGroupExtensions::AlphaAsProperty(
        std::make_shared<StateProperty<Ref<CanvasGroup>>>(scene.group));
    for (auto _ : state)
        benchmark::DoNotOptimize(alpha->Value());
}
BENCHMARK(BM_CanvasGroupAlphaReadHeld);

void BM_CanvasGroupAlphaWriteHeld(benchmark::State& state) {
    BindingScene scene;
    auto alpha = BehaviorTree::Engine::CanvasGroupExtensions::AlphaAsProperty(
        std::make_shared<StateProperty<Ref<CanvasGroup>>>(scene.group));
    float value = 0.0f;
    for (auto _ : state) {
        // Steps through 0.125, 0.25 and so on up to 1.0, then 1.125, because 1.0 is not greater
        // than 1.0, and then back to 0. Each value passed differs from the one before, and the
        // eighths are exact in binary, so the ten-step cycle never drifts.
        value = value > 1.0f ? 0.0f : value + 0.125f;
        alpha->SetValue(value);
    }
    // One read after the loop uses the written state without adding to the timed writes.
    benchmark::DoNotOptimize(scene.group->Alpha());
}
BENCHMARK(BM_CanvasGroupAlphaWriteHeld);

void BM_TextLabelWriteShortText(benchmark::State& state) {
    BindingScene scene;
    auto text = BehaviorTree::Engine::Text::TextLabelExtensions::Text(scene.label);
    // Both strings are built before timing starts and have four characters, so passes differ in
    // content but not in length.
    const std::string texts[2] = {"1250", "1275"};
    int i = 0;
    // The index flips before use, so the writes go "1275", "1250", "1275", and no write repeats
    // the text of the previous one.
    for (auto _ : state)
        text->SetValue(texts[i ^= 1]);
    benchmark::DoNotOptimize(scene.label->GetText());
}
BENCHMARK(BM_TextLabelWriteShortText);

// Needs no scene objects, so a bare runtime stands in for BindingScene. The node is built once
// over three properties that keep their values, which means each pass runs it with the same
// material, name and texture.
void BM_SetTextureThreeHeld(benchmark::State& state) {
    Runtime runtime;
    auto material =
        std::make_shared<StateProperty<std::shared_ptr<Material>>>(std::make_shared<Material>(nullptr, "Cell"));
    auto name = std::make_shared<StateProperty<std::string>>("_Mask");
    auto texture = std::make_shared<StateProperty<std::shared_ptr<Texture>>>(std::make_shared<Texture2D>(4, 4));
    BehaviorTree::NodePtr node = BehaviorTree::Engine::MaterialExtensions::SetTextureAsNode(material, name, texture);
    for (auto _ : state)
        benchmark::DoNotOptimize(node->Execute());
}
BENCHMARK(BM_SetTextureThreeHeld);

} // namespace

BENCHMARK_MAIN();
