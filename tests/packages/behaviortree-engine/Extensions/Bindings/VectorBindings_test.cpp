/*
 * Checks the vector and integer maths bindings on plain and held arguments, with no scene or
 * engine fixture. Nodes such as add or divide write their result back into the left property, the
 * assign forms write to a separate one, and views compute when they are read. The access log
 * records when and in which order the arguments are read, and reading a recorded property in an
 * assertion adds an entry as well.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/Core/Errors.h"
#include "packages/behaviortree-engine/Extensions/Bindings/VectorExtensions.h"
#include "packages/behaviortree/Core/State/Property/StateProperty.h"
#include "tests/packages/behaviortree-engine/Extensions/Bindings/BindingHarness.h"

namespace BehaviorTree::Engine {
namespace {

using ::Engine::Vector2;
using ::Engine::Vector3;
using Testing::AccessLog;
using Testing::Record;
namespace V3 = Vector3Extensions;
namespace V2 = Vector2Extensions;

std::shared_ptr<StateProperty<Vector3>> Vec(float x, float y, float z) {
    return std::make_shared<StateProperty<Vector3>>(Vector3{x, y, z});
}

TEST(VectorBindingsTest, DividingByZeroOfEveryScalarFormGivesIeeeResults) {
    const float inf = std::numeric_limits<float>::infinity();
    // Covers plain and held divisors of several integer widths. An integer division by zero would
    // be undefined, so each divisor has to become a float first.
    const std::vector<std::pair<const char*, std::function<NodePtr(StatePropertyPtr<Vector3>)>>> divisors{
        {"float", [](auto left) { return V3::DivideAsNode(left, 0.0f); }},
        {"int", [](auto left) { return V3::DivideAsNode(left, 0); }},
        {"held int", [](auto left) { return V3::DivideAsNode(left, std::make_shared<StateProperty<int>>(0)); }},
        {"uint64", [](auto left) { return V3::DivideAsNode(left, std::uint64_t{0}); }},
        {"int8", [](auto left) { return V3::DivideAsNode(left, std::int8_t{0}); }},
    };
    for (const auto& [what, build] : divisors) {
        SCOPED_TRACE(what);
        // A new vector for every divisor, since the node overwrites it. The components give 1/0 =
        // inf, -1/0 = -inf and 0/0 = NaN, which needs isnan because it is unequal even to itself.
        auto left = Vec(1, -1, 0);
        EXPECT_EQ(build(left)->Execute(), NodeStatus::Success);
        EXPECT_EQ(left->Value().x, inf);
        EXPECT_EQ(left->Value().y, -inf);
        EXPECT_TRUE(std::isnan(left->Value().z));
    }
}

TEST(VectorBindingsTest, ScalarsConvertToFloatTheUnsigned64BitOneThroughADouble) {
    // Floats near 2^60 are 2^37 apart, so this number lies just above the midpoint between two of
    // them and would round up directly. Doubles there are 2^8 apart: the final 1 is lost, the
    // value falls exactly on the midpoint, and the tie goes to the even neighbour, 2^60.
    const std::uint64_t big = 1152921573326323713ull; // 2^60 + 2^36 + 1
    auto left = Vec(1, 0, 0);
    V3::MultiplyAsNode(left, big)->Execute();
    EXPECT_EQ(left->Value().x, std::ldexp(1.0f, 60)) << "a direct conversion would give 2^60 + 2^37";
    left->SetValue({1, 0, 0});
    V3::MultiplyAsNode(left, std::make_shared<StateProperty<std::uint64_t>>(big))->Execute();
    EXPECT_EQ(left->Value().x, std::ldexp(1.0f, 60));

    // Three divisions, not a reciprocal: 1 / 3 * 3 would differ from 3 / 3 in the last bit
    // for some values; 0.3 / 3 is one that differs.
    left->SetValue({0.3f, 3, 6});
    V3::DivideAsNode(left, std::uint16_t{3})->Execute();
    EXPECT_EQ(left->Value().x, 0.3f / 3.0f);
    EXPECT_EQ(left->Value().y, 1.0f);
    EXPECT_EQ(left->Value().z, 2.0f);

    auto log = std::make_shared<AccessLog>();
    auto target = Record(log, "left", Vector3{1, 2, 3});
    auto scalar = Record(log, "right", std::int64_t{-2});
    NodePtr twice = V3::MultiplyAsNode(target, scalar);
    twice->Execute();
    // Setting the value this way leaves no log entry. The runs give 1 * -2 = -2 and then -2 * 3 =
    // -6; a scalar captured at build would have given 4.
    scalar->Set(std::int64_t{3});
    twice->Execute();
    EXPECT_EQ(target->Value().x, -6.0f) << "the scalar is read at every run";
    // The last entry is not the node's: it comes from the assertion above reading the target.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read left", "read right", "write left", "read left", "read right",
                                                      "write left", "read left"}));
}

TEST(VectorBindingsTest, AddSubtractAndAssignReadLeftBeforeRight) {
    auto log = std::make_shared<AccessLog>();
    auto left = Record(log, "left", Vector3{5, 5, 5});
    auto right = Record(log, "right", Vector3{1, 2, 3});
    auto result = Record(log, "result", Vector3{});

    V3::Subtract(left, right)->Execute();
    EXPECT_EQ(left->Value(), (Vector3{4, 3, 2}));
    // The subtraction stored its result in the left operand, so it is restored. The log is cleared
    // afterwards to drop the reads made so far.
    left->Set({5, 5, 5});
    log->Clear();
    V3::AssignFromDifferenceAsNode(result, left, right)->Execute();
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read left", "read right", "write result"}));
    EXPECT_EQ(result->Value(), (Vector3{4, 3, 2}));
    EXPECT_EQ(left->Value(), (Vector3{5, 5, 5}));
    // The old result (4, 3, 2) is replaced, not added to: (1, 1, 1) + (1, 2, 3) = (2, 3, 4).
    V3::AssignFromSum(result, Vector3{1, 1, 1}, right)->Execute();
    EXPECT_EQ(result->Value(), (Vector3{2, 3, 4}));

    Vector3 step{0, 1, 0};
    NodePtr add = V3::Add(left, step);
    // Changed after the node was built. Three runs with the captured (0, 1, 0) raise y from 5 to
    // 8; a reference to the variable would have given 32 in every component.
    step = {9, 9, 9};
    for (int i = 0; i < 3; ++i) add->Execute();
    EXPECT_EQ(left->Value(), (Vector3{5, 8, 5})) << "the plain argument is captured at build";

    auto left2 = std::make_shared<StateProperty<Vector2>>(Vector2{5, 5});
    V2::SubtractAsNode(left2, std::make_shared<StateProperty<Vector2>>(Vector2{1, 2}))->Execute();
    EXPECT_EQ(left2->Value().x, 4.0f);
    EXPECT_EQ(left2->Value().y, 3.0f);

    EXPECT_THROW(V3::Add(nullptr, step)->Execute(), ::Engine::NullReferenceError);
    EXPECT_THROW(V3::Add(left, Arg<Vector3>::FromProperty(nullptr))->Execute(), ::Engine::NullReferenceError);
}

TEST(VectorBindingsTest, ComponentViewsReplaceOneComponentOfTheCurrentVector) {
    auto position = Vec(4, 5, 6);
    // Writing a component replaces it in the source's current vector and stores the whole vector
    // back. The y write must therefore start from (0, 5, 6); an outdated copy would bring the 4
    // back.
    V3::XAsProperty(position)->SetValue(0);
    V3::YAsProperty(position)->SetValue(0);
    EXPECT_EQ(position->Value(), (Vector3{0, 0, 6}));
    V3::Z(position)->SetValue(1);
    V3::X(position)->SetValue(2);
    EXPECT_EQ(V3::Y(position)->Value(), 0.0f);
    EXPECT_EQ(position->Value(), (Vector3{2, 0, 1}));
    auto flat = std::make_shared<StateProperty<Vector2>>(Vector2{1, 2});
    V2::YAsProperty(flat)->SetValue(5);
    EXPECT_EQ(V2::XAsProperty(flat)->Value(), 1.0f);
    EXPECT_EQ(flat->Value().y, 5.0f);
    EXPECT_THROW(V3::XAsProperty(nullptr)->Value(), ::Engine::NullReferenceError);
}

TEST(VectorBindingsTest, LengthsNormalisationAndConversions) {
    struct Case {
        Vector3 in;
        Vector3 normalized;
    };
    // The cutoff below which a vector counts as zero lies between the first two lengths. A NaN
    // component makes the length NaN, for which every ordered comparison is false, and the result
    // must then be the zero vector.
    for (const Case& c : {Case{{0, 0, 0.000001f}, {0, 0, 0}}, Case{{0, 0, 0.00002f}, {0, 0, 1}},
                          Case{{3, 0, 4}, {0.6f, 0, 0.8f}},
                          Case{{std::nanf(""), 0, 0}, {0, 0, 0}}}) {
        SCOPED_TRACE(c.in.z);
        EXPECT_EQ(V3::NormalizedAsProperty(c.in)->Value(), c.normalized);
    }
    EXPECT_EQ(V3::MagnitudeAsProperty(Vec(3, 0, 4))->Value(), 5.0f);

    auto log = std::make_shared<AccessLog>();
    auto start = Record(log, "start", Vector3{1, 1, 1});
    auto end = Record(log, "end", Vector3{2, 3, 4});
    EXPECT_EQ(V3::SqrDistanceAsProperty(start, end)->Value(), 14.0f);
    EXPECT_EQ(V3::DistanceAsProperty(start, end)->Value(), std::sqrt(14.0f));
    // The two bindings read in opposite orders: the squared distance takes the end first, the
    // distance the start first. Giving both the same order would break this check.
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read end", "read start", "read start", "read end"}));
    EXPECT_EQ(V3::SqrDistanceAsProperty(Vector3{1, 1, 1}, Vector3{2, 3, 4})->Value(), 14.0f);
    EXPECT_EQ(V2::SqrDistanceAsProperty(Vector2{1, 1}, Vector2{2, 3})->Value(), 5.0f);

    EXPECT_EQ(V2::ToVector3AsProperty(Vector2{1, 2})->Value(), (Vector3{1, 2, 0}));
    const Vector2 flat = V3::ToVector2AsProperty(Vec(1, 2, 3))->Value();
    EXPECT_EQ(flat.x, 1.0f);
    EXPECT_EQ(flat.y, 2.0f);

    auto vector = Record(log, "vector", Vector3{3, 0, 4});
    // Drops the four reads of the distance checks, so that what follows shows just what building
    // the node does.
    log->Clear();
    NodePtr normalize = V3::NormalizeAsNode(vector);
    EXPECT_EQ(log->entries, (std::vector<std::string>{"read vector"})) << "read once, when built";
    EXPECT_EQ(normalize->Execute(), NodeStatus::Success);
    EXPECT_EQ(log->entries.size(), 1u) << "a run reads and writes nothing";
    // A null source is accepted both when building and when running, unlike the component views,
    // which throw when read.
    EXPECT_EQ(V3::NormalizeAsNode(nullptr)->Execute(), NodeStatus::Success);
}

TEST(VectorBindingsTest, ClampIntWithOrderedAndCrossedBounds) {
    struct Case {
        int min, max, value, expected;
    };
    auto value = std::make_shared<StateProperty<int>>(0);
    // With crossed bounds the lower one is tested first. For 10..5, the value 7 is below 10 and
    // gives 10, while 12 passes that test, exceeds 5 and gives 5. std::clamp has no defined result
    // for such bounds.
    for (const Case& c : {Case{0, 10, -3, 0}, Case{0, 10, 12, 10}, Case{0, 10, 7, 7}, Case{10, 5, 7, 10}, Case{10, 5, 12, 5},
                          Case{10, 5, 3, 10}}) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max) + " of " + std::to_string(c.value));
        auto clamp = MathBT::ClampIntAsProperty(value, c.min, c.max);
        // Set after the view was built, so the view has to read the property when asked for its
        // value.
        value->SetValue(c.value);
        EXPECT_EQ(clamp->Value(), c.expected);
    }
    EXPECT_THROW(MathBT::ClampIntAsProperty(nullptr, 0, 1)->Value(), ::Engine::NullReferenceError);
}

} // namespace
} // namespace BehaviorTree::Engine
