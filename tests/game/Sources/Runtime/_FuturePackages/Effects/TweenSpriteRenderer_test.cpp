/*
 * Checks a tween that changes a sprite renderer's size, started through DOSize and advanced in
 * frames of 1/64 s. The first step only begins the tween, so 33 steps cover half a second and 65 a
 * whole one.
 */
#include <gtest/gtest.h>

#include "engine/Render/SpriteRenderer.h"
#include "engine/Scenes/Ref.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/TweenSpriteRenderer.h"
#include "tests/packages/effects/EffectTest.h"

namespace Client::Runtime {
namespace {

using ::Engine::Ref;
using ::Engine::SpriteRenderer;
using ::Engine::Vector2;

struct TweenSpriteRendererTest : ::Effects::Testing::EffectTest {
    SpriteRenderer& renderer = Object("Board").AddComponent<SpriteRenderer>();
};

TEST_F(TweenSpriteRendererTest, SizeRunsFromTheCurrentSizeToTheEnd) {
    renderer.SetSize(Vector2(1, 1));
    ::Engine::Tween tween = TweenSpriteRenderer::DOSize(Ref<SpriteRenderer>(renderer), Vector2(3, 5), 1.0f);
    // With a linear ease the size follows the elapsed share of time directly.
    tween.SetEase(::Engine::Ease::Linear);
    renderer.SetSize(Vector2(2, 2)); // the start is taken when the tween begins
    // Half of the way from (2, 2) to (3, 5) is (2.5, 3.5); from (1, 1) it would be (2, 3).
    Step(33);
    EXPECT_EQ(renderer.Size(), Vector2(2.5f, 3.5f));
    Step(32);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(renderer.Size(), Vector2(3, 5));
}

TEST_F(TweenSpriteRendererTest, SnappingRoundsToWholeValues) {
    renderer.SetSize(Vector2(1, 1));
    TweenSpriteRenderer::DOSize(Ref<SpriteRenderer>(renderer), Vector2(2, 4), 1.0f, true).SetEase(::Engine::Ease::Linear);
    Step(17); // a quarter: (1.25, 1.75)
    EXPECT_EQ(renderer.Size(), Vector2(1, 2));
    Step(48);
    EXPECT_EQ(renderer.Size(), Vector2(2, 4));
}

TEST_F(TweenSpriteRendererTest, TheRendererIsTheTarget) {
    int killed = 0;
    // Both tweens share the counter, so it reads 1 once the tween without a renderer has ended and
    // 2 after the other has lost its own.
    TweenSpriteRenderer::DOSize(Ref<SpriteRenderer>(renderer), Vector2(3, 3), 1.0f).OnKill([&] { ++killed; });
    TweenSpriteRenderer::DOSize(nullptr, Vector2(3, 3), 1.0f).OnKill([&] { ++killed; });
    Step(2);
    EXPECT_EQ(killed, 1) << "a missing renderer ends its tween at the first step";
    ::Engine::DestroyImmediate(Ref<SpriteRenderer>(renderer));
    Step();
    EXPECT_EQ(killed, 2);
    EXPECT_EQ(log->ExceptionCount(), 0u);
}

} // namespace
} // namespace Client::Runtime
