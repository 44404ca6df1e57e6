/*
 * Builds properties for maths, random numbers, input and rotations, then reads Value() and
 * compares the result with a fixed number or with the engine's own function. Arguments go in
 * either as plain values or as held properties, and several tests change a held one between reads
 * to show that the work is done at the read and not at the build. Where the order of reads
 * matters, recorded properties write to one shared log that is compared entry by entry. Input
 * tests queue keys and pointer moves on a scripted source and must step the driver before they
 * read the outcome.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "engine/Input/Input.h"
#include "engine/Input/ScriptedInputSource.h"
#include "engine/Math/Mathf.h"
#include "packages/behaviortree-engine/Extensions/Bindings/MathBT.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/engine/App/EngineTest.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"
#include "tests/support/ScopedScriptedRandom.h"

namespace BehaviorTree::Engine::EngineBT {
namespace {

using ::Engine::KeyCode;
using ::Engine::Quaternion;
using ::Engine::Vector3;
using Testing::AccessLog;
using Testing::Record;
using namespace std::chrono_literals;

// The source is installed in the constructor, so it is in place before a test body steps the
// driver. GoogleTest builds a new fixture for each test, so scripted keys do not carry over
// through this object.
struct MathBTTest : ::Engine::Testing::EngineTest {
    std::shared_ptr<::Engine::ScriptedInputSource> input = std::make_shared<::Engine::ScriptedInputSource>();
    MathBTTest() { runtime.SetInputSource(input); }

    // T comes from the argument, so Held(0) gives an int property and Held(0.0f) a float one. That
    // choice decides which overload a test reaches.
    template <typename T> static std::shared_ptr<StateProperty<T>> Held(T value) {
        return std::make_shared<StateProperty<T>>(std::move(value));
    }
};

// Crossed bounds reveal the order of the tests. With min 5 and max 3, the value 4 is below min and
// yields 5 although that is above max, while 6 passes the min test and is then cut to 3. Writing
// the clamp as min(max(value, 5), 3) would give 3 for both.
TEST_F(MathBTTest, ClampTestsTheLowerBoundFirst) {
    struct Case {
        float value, min, max, expected;
    };
    const std::vector<Case> cases{{4, 5, 3, 5}, {6, 5, 3, 3}, {2, 1, 3, 2}, {-1, 1, 3, 1}, {9, 1, 3, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " in " << c.min << ".." << c.max);
        auto value = Held(c.value);
        EXPECT_EQ(MathBT::ClampAsProperty(value, c.min, c.max)->Value(), c.expected);
        EXPECT_EQ(MathBT::ClampAsProperty(value, Held(c.min), Held(c.max))->Value(), c.expected);
        // The numbers in the table are whole, so the casts lose nothing and the same cases serve
        // the int overload.
        EXPECT_EQ(MathBT::ClampAsProperty(Held(static_cast<int>(c.value)), Held(static_cast<int>(c.min)),
                                          Held(static_cast<int>(c.max)))
                      ->Value(),
                  static_cast<int>(c.expected));
    }
    // Each component is clamped on its own, again with crossed bounds: x 4 is below 5 and gives 5,
    // y 6 is above 3 and gives 3, z 2 lies within 1..3 and stays.
    auto vector = Held(Vector3{4, 6, 2});
    EXPECT_EQ(MathBT::ClampAsProperty(vector, Vector3{5, 5, 1}, Vector3{3, 3, 3})->Value(), (Vector3{5, 3, 2}));
}

TEST_F(MathBTTest, TheVectorClampReadsItsHeldBoundsForEachComponent) {
    auto log = std::make_shared<AccessLog>();
    auto vector = Record(log, "vector", Vector3{-1, 5, 10});
    auto min = Record(log, "min", Vector3{0, 0, 0});
    auto max = Record(log, "max", Vector3{1, 1, 1});
    EXPECT_EQ(MathBT::ClampAsProperty(vector, min, max)->Value(), (Vector3{0, 1, 1}));
    // The vector is read once, but the bounds are read again for x, y and z, so a bound whose
    // value changes from read to read could differ between components.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read vector", "read min", "read max", "read min", "read max",
                                                      "read min", "read max"}));
    log->Clear();
    EXPECT_EQ(MathBT::ClampAsProperty(vector, Vector3{0, 0, 0}, max)->Value(), (Vector3{0, 1, 1}));
    // A fixed bound leaves no entry, which leaves one read of max per component.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read vector", "read max", "read max", "read max"}));
}

// The precision acts as a count of decimal places: the difference is held against 10 to the power
// of minus precision. So 1e-6 fails at precision 7, where the limit is 1e-7. Floats near 1 are
// about 1.2e-7 apart, which is enough to push 1.0001f over the limit that 0.0001f meets.
TEST_F(MathBTTest, ApproximatelyComparesInTheStatedPrecisions) {
    struct Case {
        float a, b;
        int precision;
        bool expected;
    };
    const std::vector<Case> cases{
        {0.0f, 0.0001f, 4, true},  // difference 0.0000999999974
        {1.0f, 1.0001f, 4, false}, // difference 0.000100016594
        {1.0f, 1.01f, 2, true},    // difference 0.00999999 against 0.01
        {5.0f, 5.0f, 10, true},    {0.0f, 1e-6f, 7, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " ~ " << c.b << " at " << c.precision);
        EXPECT_EQ(MathBT::ApproximatelyAsProperty(c.a, c.b, c.precision)->Value(), c.expected);
    }
    EXPECT_TRUE(MathBT::ApproximatelyAsProperty(0.0f, 0.0001f)->Value()) << "precision 4 by default";
}

// Converting a float that is out of range or not a number to int is undefined in C++, so these
// results have to be chosen before the cast. 3e9 exceeds INT_MAX, 2147483647, and therefore stops
// there.
TEST_F(MathBTTest, RoundingToIntSaturatesAndGivesZeroForANonNumber) {
    struct Case {
        float value;
        int ceil, floor;
    };
    const std::vector<Case> cases{
        {3e9f, INT_MAX, INT_MAX},
        {-3e9f, INT_MIN, INT_MIN},
        {std::numeric_limits<float>::quiet_NaN(), 0, 0},
        {std::numeric_limits<float>::infinity(), INT_MAX, INT_MAX},
        {2.5f, 3, 2},
        {-2.5f, -2, -3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        auto value = Held(c.value);
        EXPECT_EQ(MathBT::CeilToIntAsProperty(value)->Value(), c.ceil);
        EXPECT_EQ(MathBT::FloorToIntAsProperty(value)->Value(), c.floor);
    }
    // A negative value separates rounding up from rounding away from zero: the ceiling of -2.5 is
    // -2 and the floor is -3.
    auto value = Held(-2.5f);
    EXPECT_EQ(MathBT::CeilAsProperty(value)->Value(), -2.0f);
    EXPECT_EQ(MathBT::FloorAsProperty(value)->Value(), -3.0f);
    EXPECT_EQ(MathBT::AbsAsProperty(value)->Value(), 2.5f);
    // The result is the 16-bit pattern and not a rounded number: 1.0 has a biased exponent of 15
    // above ten mantissa bits, and 15 * 1024 is 0x3C00.
    EXPECT_EQ(MathBT::FloatToHalfAsProperty(Held(1.0f))->Value(), 0x3C00);
}

TEST_F(MathBTTest, LerpMinAndMaxReadTheirArgumentsAtEveryRead) {
    auto t = Held(1.5f);
    auto lerp = MathBT::LerpAsProperty(0.0f, 10.0f, t);
    EXPECT_EQ(lerp->Value(), 10.0f) << "t limited to 1";
    t->SetValue(-1.0f);
    EXPECT_EQ(lerp->Value(), 0.0f) << "t limited to 0";
    // Inside the range nothing is limited: 0 + (10 - 0) * 0.25 = 2.5.
    t->SetValue(0.25f);
    EXPECT_EQ(lerp->Value(), 2.5f);

    auto a = Held(1.0f);
    auto max = MathBT::MaxAsProperty(a, 2.0f);
    auto min = MathBT::MinAsProperty(a, Held(2.0f));
    EXPECT_EQ(max->Value(), 2.0f);
    EXPECT_EQ(min->Value(), 1.0f);
    // Both properties were built while a was 1. Raising it to 3 swaps which argument wins in each,
    // without building them again.
    a->SetValue(3.0f);
    EXPECT_EQ(max->Value(), 3.0f);
    EXPECT_EQ(min->Value(), 2.0f);

    // The vector form limits t as well: 2 counts as 1 and gives the end point, not a point beyond
    // it.
    EXPECT_EQ(Vector3BT::LerpAsProperty(Vector3{0, 0, 0}, Held(Vector3{10, 20, -10}), Held(2.0f))->Value(),
              (Vector3{10, 20, -10}));
    // 1*4 + 2*5 + 3*6 = 32.
    EXPECT_EQ(Vector3BT::DotAsProperty(Held(Vector3{1, 2, 3}), Vector3{4, 5, 6})->Value(), 32.0f);
}

TEST_F(MathBTTest, SmoothDampStepsAtEveryReadAndWritesItsVelocity) {
    // The step comes before the delta time is taken, so the expected values are computed with the
    // same dt that the property sees in this frame.
    driver.Step(1, 20ms);
    const float dt = ::Engine::FrameTime::Current().DeltaTime();
    auto log = std::make_shared<AccessLog>();
    auto velocity = Record(log, "velocity", 0.0f);
    auto current = Record(log, "current", 0.0f);
    auto target = Record(log, "target", 10.0f);
    auto smoothTime = Record(log, "smoothTime", 0.5f);
    auto damp = MathBT::SmoothDampAsProperty(current, target, velocity, smoothTime);

    // SmoothDamp changes this variable by reference. The second call therefore starts from the
    // velocity the first one left, just as the property does through its recorded velocity.
    float expectedVelocity = 0.0f;
    const float first = ::Engine::Mathf::SmoothDamp(0.0f, 10.0f, expectedVelocity, 0.5f, dt);
    const float second = ::Engine::Mathf::SmoothDamp(0.0f, 10.0f, expectedVelocity, 0.5f, dt);
    EXPECT_FLOAT_EQ(damp->Value(), first);
    EXPECT_FLOAT_EQ(damp->Value(), second) << "the second read in the frame starts from the first's velocity";
    // Current and target are the same in both reads, so the results can differ only through the
    // velocity written back.
    EXPECT_NE(first, second);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read velocity", "read current", "read target", "read smoothTime",
                                                      "write velocity", "read velocity", "read current", "read target",
                                                      "read smoothTime", "write velocity"}));

    // The velocity is written as well as read, so it has to be a real property; null raises.
    EXPECT_THROW(MathBT::SmoothDampAsProperty(0.0f, 1.0f, nullptr, 0.5f)->Value(), ::Engine::MissingObjectError);
}

TEST_F(MathBTTest, RandomRangesDrawFromTheEngineSource) {
    // The draws are used up in this order: 1 and 0 by the two reads of ints, 1 by the held form,
    // then 1.0 and 0.25 by the float forms.
    TestSupport::ScopedScriptedRandom random({1, 0, 1, 1.0, 0.25});
    auto ints = RandomBT::RangeAsProperty(0, 2);
    EXPECT_EQ(ints->Value(), 1);
    EXPECT_EQ(ints->Value(), 0);
    EXPECT_EQ(RandomBT::RangeAsProperty(Held(0), 2)->Value(), 1);
    auto floats = RandomBT::RangeAsProperty(0.0f, Held(1.0f));
    EXPECT_EQ(floats->Value(), 1.0f) << "the upper end is reachable";
    EXPECT_EQ(RandomBT::RangeAsProperty(0.0f, 1.0f)->Value(), 0.25f);
    // Nothing left over shows that a read takes exactly one draw and that building a property
    // takes none.
    EXPECT_EQ(random.Source().Remaining(), 0u);
}

TEST_F(MathBTTest, InputNamesGoToTheEngineUnchanged) {
    // Both key properties are built before the key is pressed, so a true value below must come
    // from the read.
    auto keyByName = InputBT::GetKeyDownAsProperty("space");
    auto keyByCode = InputBT::GetKeyAsProperty(Held(KeyCode::Space));
    input->PressKey(KeyCode::Space);
    input->PressKey(KeyCode::D);
    input->MovePointer({30, 40});
    driver.Step(1, 100ms);
    EXPECT_TRUE(keyByName->Value());
    EXPECT_TRUE(keyByCode->Value());
    EXPECT_TRUE(InputBT::AnyKeyAsProperty()->Value());
    EXPECT_EQ(InputBT::MousePositionAsProperty()->Value(), (Vector3{30, 40, 0}));
    EXPECT_EQ(InputBT::GetAxisRawAsProperty("Horizontal")->Value(), 1.0f);
    // The raw axis jumps to 1 at once, while the smoothed one has climbed only to 0.3 after the
    // 100 ms step, a rate of 3 per second.
    EXPECT_NEAR(InputBT::GetAxisAsProperty(Held(std::string("Horizontal")))->Value(), 0.3f, 1e-5f);
    input->ReleaseKey(KeyCode::Space);
    // Key-down holds just for the frame of the press and key-up for the frame of the release, so
    // one more step turns the first off and the second on.
    driver.Step();
    EXPECT_FALSE(keyByName->Value());
    EXPECT_TRUE(InputBT::GetKeyUpAsProperty(KeyCode::Space)->Value());
    EXPECT_TRUE(InputBT::GetKeyUpAsProperty("space")->Value());

    // Each case is wrapped in a function so that nothing runs until EXPECT_THROW calls it.
    for (const auto& [what, property] : std::vector<std::pair<const char*, std::function<void()>>>{
             {"unknown key", [] { InputBT::GetKeyAsProperty("hyperspace")->Value(); }},
             {"unknown key, held", [] { InputBT::GetKeyDownAsProperty(Held(std::string("hyperspace")))->Value(); }},
             {"unknown axis", [] { InputBT::GetAxisAsProperty("Jump")->Value(); }},
             {"unknown raw axis", [] { InputBT::GetAxisRawAsProperty("Jump")->Value(); }},
         }) {
        SCOPED_TRACE(what);
        EXPECT_THROW(property(), ::Engine::ArgumentError);
    }
    // A missing property is reported differently from a bad name: MissingObjectError, not
    // ArgumentError.
    EXPECT_THROW(InputBT::GetKeyAsProperty(Arg<KeyCode>::FromProperty(nullptr))->Value(), ::Engine::MissingObjectError);
}

TEST_F(MathBTTest, TheStaticInputPropertiesAskTheEngineOfTheirRead) {
    // The test before this one moves the pointer to 30, 40 and leaves D pressed. When both run in
    // one process, a property tied to the earlier engine would still show that.
    EXPECT_EQ(InputBT::MousePositionAsProperty()->Value(), (Vector3{0, 0, 0})) << "a fresh engine, not the last test's";
    EXPECT_FALSE(InputBT::AnyKeyAsProperty()->Value());
}

TEST_F(MathBTTest, EulerAndRotationLerp) {
    const Quaternion identity = QuaternionBT::EulerAsProperty(0.0f, Held(0.0f), 0.0f)->Value();
    EXPECT_EQ(identity, Quaternion::Identity());
    auto z = Held(90.0f);
    const Quaternion turned = QuaternionBT::EulerAsProperty(0.0f, 0.0f, z)->Value();
    // The expected rotation comes from the engine's own function, so the test checks that the
    // angles arrive in x, y, z order and not the rotation maths itself.
    EXPECT_EQ(turned, Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(QuaternionBT::LerpAsProperty(Held(identity), turned, Held(1.0f))->Value(),
              Quaternion::Lerp(identity, turned, 1.0f));
    EXPECT_THROW(QuaternionBT::EulerAsProperty(Arg<float>::FromProperty(nullptr), 0.0f, 0.0f)->Value(),
                 ::Engine::MissingObjectError);
}

} // namespace
} // namespace BehaviorTree::Engine::EngineBT
