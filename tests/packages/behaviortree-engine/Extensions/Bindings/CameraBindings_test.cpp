/*
 * Checks the bindings for camera projections, gradient evaluation and single colour channels.
 * Expected values mostly come from calling the engine object directly, so the tests compare the
 * binding with the engine and not with projection formulas of their own. Where the order or number
 * of accesses matters, recording properties write to one shared log. Held arguments are switched
 * or changed between reads to show that a property built once keeps following them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Scenes/GameObject.h"
#include "packages/behaviortree-engine/Extensions/Bindings/CameraExtensions.h"
#include "packages/behaviortree-engine/Extensions/Bindings/GraphicExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/Ui/UiTest.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::Camera;
using ::Engine::Color;
using ::Engine::Gradient;
using ::Engine::Ref;
using ::Engine::Vector2;
using ::Engine::Vector3;
using Testing::AccessLog;
using Testing::Record;

struct CameraBindingsTest : ::Engine::Testing::UiTest {
    // Makes a new object for each call, so two cameras can stand at different places in one test.
    Ref<Camera> CameraAt(Vector3 position) {
        ::Engine::GameObject& eye = ::Engine::GameObject::Create("Eye");
        eye.GetTransform().SetPosition(position);
        return Ref<Camera>(eye.AddComponent<Camera>());
    }
};

// Compares by component with a small tolerance, because projected points carry rounding errors.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(CameraBindingsTest, ProjectionsFollowTheCameraAndTheHeldPosition) {
    Ref<Camera> camera = CameraAt({0, 0, -10});
    // The same screen point in two and in three dimensions. With a z of 0 the two must give the
    // same ray.
    auto flat = std::make_shared<StateProperty<Vector2>>(Vector2{100, 200});
    auto deep = std::make_shared<StateProperty<Vector3>>(Vector3{100, 200, 0});
    const ::Engine::Ray fromFlat = CameraExtensions::ScreenPointToRayAsProperty(camera, flat)->Value();
    const ::Engine::Ray fromDeep = CameraExtensions::ScreenPointToRayAsProperty(camera, deep)->Value();
    ExpectNear(fromFlat.origin, fromDeep.origin);
    ExpectNear(fromFlat.direction, fromDeep.direction);
    // Ties the pair to the engine: the two comparisons above would also hold if both rays were
    // wrong in the same way.
    ExpectNear(fromDeep.direction, camera->ScreenPointToRay({100, 200, 0}).direction);

    Ref<Camera> other = CameraAt({5, 0, -10});
    auto held = std::make_shared<StateProperty<Ref<Camera>>>(camera);
    // Built once and read before and after the camera switch. The cameras stand 5 units apart on
    // x, so a reading that stuck to the first one would miss the expected point.
    auto world = CameraExtensions::ScreenToWorldPointAsProperty(held, Vector3{400, 300, 10});
    ExpectNear(world->Value(), camera->ScreenToWorldPoint({400, 300, 10}));
    held->SetValue(other);
    ExpectNear(world->Value(), other->ScreenToWorldPoint({400, 300, 10}));
    // Also changes z from 0 to 4, so the property has to pass on all three components of the held
    // position.
    deep->SetValue({400, 300, 4});
    ExpectNear(CameraExtensions::ScreenToWorldPointAsProperty(other, deep)->Value(),
               other->ScreenToWorldPoint({400, 300, 4}));
}

TEST_F(CameraBindingsTest, AMissingCameraOrGradientFailsAfterThePositionOrTimeIsRead) {
    // One log for all four recorders, so the entries show the order between the arguments and not
    // just the reads of each.
    auto log = std::make_shared<AccessLog>();
    auto position = Record(log, "position", Vector3{1, 2, 3});
    auto time = Record(log, "time", 0.5f);
    auto heldCamera = Record(log, "camera", Ref<Camera>());
    auto heldGradient = Record(log, "gradient", std::shared_ptr<Gradient>());
    // `read` builds the property and reads it in one go; `reads` lists the log entries expected by
    // the time it throws.
    struct Case {
        const char* what;
        std::function<void()> read;
        std::vector<std::string> reads;
    };
    // A held camera or gradient leaves its own entry before the position or time. A fixed empty
    // handle or an absent property has no recorder behind it, so only the second argument shows
    // up.
    const std::vector<Case> cases{
        {"held empty camera",
         [&] { CameraExtensions::ScreenToWorldPointAsProperty(heldCamera, position)->Value(); },
         {"read camera", "read position"}},
        {"fixed empty camera",
         [&] { CameraExtensions::ScreenToWorldPointAsProperty(Ref<Camera>(), position)->Value(); },
         {"read position"}},
        {"no camera property",
         [&] {
             CameraExtensions::ScreenToWorldPointAsProperty(Arg<Ref<Camera>>::FromProperty(nullptr), position)->Value();
         },
         {"read position"}},
        {"ray without camera",
         [&] { CameraExtensions::ScreenPointToRayAsProperty(Ref<Camera>(), position)->Value(); },
         {"read position"}},
        {"held empty gradient",
         [&] { GradientExtensions::EvaluateAsProperty(heldGradient, time)->Value(); },
         {"read gradient", "read time"}},
        {"no gradient property",
         [&] {
             GradientExtensions::EvaluateAsProperty(Arg<std::shared_ptr<Gradient>>::FromProperty(nullptr), time)
                 ->Value();
         },
         {"read time"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share the log, so entries of the previous case would otherwise spoil the
        // comparison.
        log->Clear();
        EXPECT_THROW(c.read(), ::Engine::MissingObjectError);
        EXPECT_EQ(log->entries, c.reads);
    }
    // The reverse case: the camera is alive and the position property is null, which raises the
    // same error.
    EXPECT_THROW(CameraExtensions::ScreenPointToRayAsProperty(CameraAt({}), ReadOnlyPropertyPtr<Vector3>())->Value(),
                 ::Engine::MissingObjectError);
}

TEST_F(CameraBindingsTest, EvaluateShowsTheGradientsCurrentKeys) {
    auto gradient = std::make_shared<Gradient>();
    gradient->SetKeys({{Color(0, 0, 0, 1), 0.0f}, {Color(1, 1, 1, 1), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    auto colour = GradientExtensions::EvaluateAsProperty(gradient, 0.5f);
    // Halfway between the black key at 0 and the white key at 1, red is 0 + 0.5 * (1 - 0) = 0.5.
    EXPECT_NEAR(colour->Value().r, 0.5f, 1e-5f);
    // Changes the keys of the same gradient object, which the property built above still refers
    // to. Both keys are now the same red, so the result can be compared exactly.
    gradient->SetKeys({{Color(1, 0, 0, 1), 0.0f}, {Color(1, 0, 0, 1), 1.0f}}, {{1.0f, 0.0f}, {1.0f, 1.0f}});
    EXPECT_EQ(colour->Value(), Color(1, 0, 0, 1));
    // The keys span 0 to 1, so 2.0 lies past the last one. The expected value is whatever the
    // engine returns for that time.
    auto time = std::make_shared<StateProperty<float>>(2.0f);
    EXPECT_EQ(GradientExtensions::EvaluateAsProperty(
                  std::make_shared<StateProperty<std::shared_ptr<Gradient>>>(gradient), time)
                  ->Value(),
              gradient->Evaluate(2.0f))
        << "a time outside the range goes to the gradient unchanged";
}

TEST_F(CameraBindingsTest, ChannelViewsReadOnceAndWriteTheWholeColourOnce) {
    auto log = std::make_shared<AccessLog>();
    auto colour = Record(log, "colour", Color(1, 0, 0, 1));
    auto alpha = ColorExtensions::AlphaAsProperty(colour);
    auto red = ColorExtensions::RedAsProperty(colour);
    auto green = ColorExtensions::GreenAsProperty(colour);
    auto blue = ColorExtensions::BlueAsProperty(colour);
    // A channel write reads the whole colour, replaces one component and writes the colour back,
    // hence one read followed by one write.
    alpha->SetValue(0.5f);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read colour", "write colour"}));
    EXPECT_EQ(colour->Value(), Color(1, 0, 0, 0.5f));
    // The check above read the recorder itself and so added an entry, which must go before the
    // reads of `red` are counted.
    log->Clear();
    EXPECT_EQ(red->Value(), 1.0f);
    EXPECT_EQ(log->entries, std::vector<std::string>{"read colour"});

    green->SetValue(0.25f);
    blue->SetValue(2.0f);
    // Starting from (1, 0, 0, 0.5), the green write gives (1, 0.25, 0, 0.5) and the blue write (1,
    // 0.25, 2, 0.5). Each view keeps what the others wrote.
    EXPECT_EQ(colour->Value(), Color(1, 0.25f, 2.0f, 0.5f)) << "writes compose, unclamped";
    colour->Set(Color(0, 1, 1, 1)); // another party
    red->SetValue(0.75f);
    // Green, blue and alpha come from the colour set just before, not from the one seen at the
    // earlier writes: (0, 1, 1, 1) becomes (0.75, 1, 1, 1).
    EXPECT_EQ(colour->Value(), Color(0.75f, 1, 1, 1));

    Ref<::Engine::Image> image(ImageAt("Tinted", {}, {10, 10}));
    image->SetColor(Color(1, 0, 0, 1));
    // Stacks two views: the alpha view reads and writes the graphic's colour view, which passes
    // the result on to the image.
    ColorExtensions::AlphaAsProperty(GraphicExtensions::ColorAsProperty(Ref<::Engine::Graphic>(image)))->SetValue(0.5f);
    EXPECT_EQ(image->GetColor(), Color(1, 0, 0, 0.5f)) << "over an engine colour view";

    EXPECT_THROW(ColorExtensions::RedAsProperty(nullptr)->Value(), ::Engine::MissingObjectError);
    EXPECT_THROW(ColorExtensions::AlphaAsProperty(nullptr)->SetValue(1), ::Engine::MissingObjectError);
}

} // namespace
} // namespace BehaviorTree::Engine
