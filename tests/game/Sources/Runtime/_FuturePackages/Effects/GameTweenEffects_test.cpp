/*
 * Checks seven tween effects against the loss of the objects they work on, before a play and in
 * the middle of one. A table holds a factory per effect; the factory builds a Rig with the effect
 * and the scene objects it depends on, and the test destroys one of those through the rig. Both
 * tests run the whole table, and both require that the play ends, that the effect no longer counts
 * as playing and that no exception is logged.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Scenes/Ref.h"
#include "engine/Ui/Image.h"
#include "engine/Ui/RectTransform.h"
#include "engine/Ui/Slider.h"
#include "engine/Ui/TextGraphic.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/GraphicColorEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/ImageFilledEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/MoveFromTargetToTargetWithOffsetEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/RectTransformMoveToAnchorPositionEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/SliderFillEffect.h"
#include "game/Sources/Runtime/_FuturePackages/Effects/TextCounterEffect.h"
#include "tests/packages/effects/EffectTest.h"

namespace Effects::Testing {
namespace {

using ::Engine::GameObject;
using ::Engine::Ref;
using ::Engine::Transform;
using Tween::BaseTweenEffect;

// One tween effect with every object it needs; `needed[0]` holds the value that is tweened.
struct Rig {
    BaseTweenEffect* effect = nullptr;
    // Losing a single one of these is enough to keep a play from starting. The object that carries
    // the effect is not listed, since the effect must survive to be asked about its state.
    std::vector<GameObject*> needed;
};

struct GameTweenEffectsTest : EffectTest {
    // Creates the object with a RectTransform in place of a plain transform. Over casts the
    // transform to that type by reference, which would throw std::bad_cast otherwise.
    GameObject& Ui(std::string name) { return GameObject::Create<::Engine::RectTransform>(std::move(name)); }
    Ref<Transform> Marker(const char* name) { return Ref<Transform>(Object(name).GetTransform()); }

    template <typename TEffect>
    Rig Fly() {
        auto& fly = Object("Fly").AddComponent<TEffect>();
        fly.m_object = Marker("Chip");
        fly.m_fromTarget = Marker("From");
        fly.m_toTarget = Marker("To");
        fly.m_toTarget->SetPosition(::Engine::Vector3(0, 5, 0));
        // The moved object has to come first, because the mid-play test destroys `needed[0]`; the
        // two markers follow.
        return {&fly, {&fly.m_object->GetGameObject(), &fly.m_fromTarget->GetGameObject(), &fly.m_toTarget->GetGameObject()}};
    }
    // `TOwner` is deduced apart from `TEffect` because a pointer to a member inherited from a base
    // class has the base's type, not the effect's.
    template <typename TEffect, typename TTarget, typename TOwner>
    Rig Over(::Engine::Ref<TTarget> TOwner::*field) {
        auto& effect = Object("Effect").AddComponent<TEffect>();
        GameObject& holder = Ui("Target");
        // A RectTransform already sits on the holder and is only looked up. A Graphic field gets
        // an Image as its concrete component, and for other types a component of the field's own
        // type is added.
        if constexpr (std::is_same_v<TTarget, ::Engine::RectTransform>)
            effect.*field = Ref<::Engine::RectTransform>(dynamic_cast<::Engine::RectTransform&>(holder.GetTransform()));
        else if constexpr (std::is_same_v<TTarget, ::Engine::Graphic>)
            effect.*field = Ref<::Engine::Graphic>(holder.AddComponent<::Engine::Image>());
        else
            effect.*field = Ref<TTarget>(holder.AddComponent<TTarget>());
        return {&effect, {&holder}};
    }

    struct Case {
        const char* name;
        // A factory and not a finished rig, since destroying an object uses the rig up.
        std::function<Rig(GameTweenEffectsTest&)> make;
    };
    static std::vector<Case> Cases() {
        using namespace ::Client::Runtime;
        return {
            {"MoveFromTargetToTargetEffect", [](auto& t) { return t.template Fly<::Internal::Effects::MoveFromTargetToTargetEffect>(); }},
            {"MoveFromTargetToTargetWithOffsetEffect",
             [](auto& t) { return t.template Fly<::Internal::Effects::MoveFromTargetToTargetWithOffsetEffect>(); }},
            {"ImageFilledEffect", [](auto& t) { return t.template Over<ImageFilledEffect>(&ImageFilledEffect::m_image); }},
            {"RectTransformMoveToAnchorPositionEffect",
             [](auto& t) { return t.template Over<Tween::RectTransformMoveToAnchorPositionEffect>(
                 &Tween::RectTransformMoveToAnchorPositionEffect::m_target); }},
            {"TextCounterEffect",
             [](auto& t) {
                 // The counter starts at 0 and gets 50 as its end, so it has numbers to count
                 // through. The downcast holds because Over has just created exactly this type.
                 Rig rig = t.template Over<Tween::TextCounterEffect>(&Tween::TextCounterEffect::m_target);
                 static_cast<Tween::TextCounterEffect*>(rig.effect)->EndValue() = 50;
                 return rig;
             }},
            {"GraphicColorEffect", [](auto& t) { return t.template Over<GraphicColorEffect>(&GraphicColorEffect::m_image); }},
            {"SliderFillEffect", [](auto& t) { return t.template Over<SliderFillEffect>(&SliderFillEffect::m_target); }},
        };
    }
};

// The fly, counter and slider effects used to fail inside the play without their objects,
// leaving the effect playing for good; every game tween effect now ends such a play at once.
TEST_F(GameTweenEffectsTest, PlayWithoutANeededObjectEndsAtOnceWithTheWarning) {
    for (const Case& c : Cases()) {
        // This rig is built only for its count: 3 for the two fly effects and 1 for the other
        // five, which makes 11 plays in all.
        const std::size_t needed = c.make(*this).needed.size();
        for (std::size_t missing = 0; missing < needed; ++missing) {
            Rig rig = c.make(*this);
            ::Engine::DestroyImmediate(Ref<GameObject>(rig.needed[missing]));
            // Clearing comes after building, because creation can log too: the anchor position
            // effect reports an invalid target before its field is set.
            log->Clear();
            EXPECT_TRUE(rig.effect->PlayAsync().IsCompletedSuccessfully()) << c.name << " " << missing;
            EXPECT_FALSE(rig.effect->IsPlaying()) << c.name << " " << missing;
            EXPECT_TRUE(log->Contains("BaseTweenEffect: Failed to create a tweener!")) << c.name << " " << missing;
            EXPECT_EQ(log->ExceptionCount(), 0u) << c.name << " " << missing;
        }
    }
}

TEST_F(GameTweenEffectsTest, DestroyingTheTweenedObjectMidPlayFinishesThePlay) {
    for (const Case& c : Cases()) {
        Rig rig = c.make(*this);
        // One second is 64 frames, so the play is far from its end when the object goes after 3.
        rig.effect->SetDuration(1.0f);
        ::Engine::Task<> play = rig.effect->PlayAsync();
        Step(3);
        // Without this stop, an effect that never began would pass the checks below.
        ASSERT_TRUE(rig.effect->IsPlaying()) << c.name;
        ::Engine::DestroyImmediate(Ref<GameObject>(rig.needed[0]));
        // One frame is allowed for the tween to notice the loss.
        Step();
        EXPECT_TRUE(play.IsCompletedSuccessfully()) << c.name;
        EXPECT_FALSE(rig.effect->IsPlaying()) << c.name;
        EXPECT_EQ(log->ExceptionCount(), 0u) << c.name;
    }
}

} // namespace
} // namespace Effects::Testing
