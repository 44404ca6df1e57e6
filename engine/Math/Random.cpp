/*
 * Supplies the engine's random numbers through one replaceable process-wide source. Random handles
 * equal, reversed, NaN and infinite bounds first, so a source is asked only for well-formed
 * ranges. The Mersenne source generates values, while the scripted one replays a list and throws
 * when it does not fit the request. One mutex guards the pointer to the current source, and each
 * Mersenne source has another for its generator.
 */
#include "engine/Math/Random.h"

#include <cmath>
#include <utility>

#include "engine/Core/Errors.h"
#include "engine/Core/Text.h"

namespace Engine {

namespace {

std::mutex& SourceMutex() {
    static std::mutex mutex;
    return mutex;
}

// Created on first use, so it does not depend on the initialisation order of other globals. Hold
// SourceMutex while using the returned reference.
std::shared_ptr<IRandomSource>& CurrentSource() {
    static std::shared_ptr<IRandomSource> source = std::make_shared<MersenneRandomSource>();
    return source;
}

// 2^24 + 1 evenly spaced points of [0, 1], so the top end is reachable.
constexpr std::uint32_t kFloatSteps = 1u << 24;

std::string RangeText(const std::string& min, const std::string& max, char close) {
    std::string text;
    text.reserve(min.size() + max.size() + 4);
    text.push_back('[');
    text.append(min).append(", ").append(max);
    text.push_back(close);
    return text;
}

} // namespace

MersenneRandomSource::MersenneRandomSource() : m_generator(std::random_device{}()) {}

MersenneRandomSource::MersenneRandomSource(std::uint32_t seed) : m_generator(seed) {}

int MersenneRandomSource::NextInt(int minInclusive, int maxExclusive) {
    // The standard distribution includes both ends, hence the minus one: a request for 0 to 3
    // yields 0, 1 or 2.
    std::uniform_int_distribution<long long> distribution(minInclusive, static_cast<long long>(maxExclusive) - 1);
    std::lock_guard lock(m_mutex);
    return static_cast<int>(distribution(m_generator));
}

float MersenneRandomSource::NextFloat(float minInclusive, float maxInclusive) {
    std::uniform_int_distribution<std::uint32_t> distribution(0, kFloatSteps);
    std::uint32_t step;
    {
        std::lock_guard lock(m_mutex);
        step = distribution(m_generator);
    }
    // Returns the top end exactly, without interpolation rounding. Other steps scale linearly:
    // step 2^23 over [2, 4] has t = 0.5 and gives 3.
    if (step == kFloatSteps) return maxInclusive;
    const double t = static_cast<double>(step) / kFloatSteps;
    // Double arithmetic keeps the span finite even when the difference of two large float bounds
    // would overflow a float.
    const double value = minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * t;
    const float result = static_cast<float>(value);
    return result > maxInclusive ? maxInclusive : result;
}

void MersenneRandomSource::Seed(std::uint32_t seed) {
    std::lock_guard lock(m_mutex);
    m_generator.seed(seed);
}

ScriptedRandomSource::ScriptedRandomSource(std::initializer_list<double> draws) : m_draws(draws) {}

void ScriptedRandomSource::Add(double draw) { m_draws.push_back(draw); }

void ScriptedRandomSource::Fail(std::string message) {
    // Keeps the first message only, since later failures are often consequences of it. It is
    // copied before the move below.
    if (m_failure.empty()) m_failure = message;
    throw InvalidOperationError(std::move(message));
}

// Removes the draw before the caller checks it, so a rejected value is used up as well. Fail does
// not return, so front is never called on an empty list.
double ScriptedRandomSource::Take(const std::string& what) {
    if (m_draws.empty()) Fail("ScriptedRandomSource: no scripted draw left for " + what + ".");
    const double draw = m_draws.front();
    m_draws.pop_front();
    return draw;
}

int ScriptedRandomSource::NextInt(int minInclusive, int maxExclusive) {
    const std::string range = RangeText(Strings::ToString(minInclusive), Strings::ToString(maxExclusive), ')');
    const double draw = Take("an integer in " + range);
    // The negated form also rejects NaN, for which every comparison is false. Comparing with floor
    // rejects fractions such as 2.5.
    if (!(draw >= minInclusive && draw < maxExclusive) || draw != std::floor(draw)) {
        Fail("ScriptedRandomSource: scripted draw " + Strings::ToString(draw) + " is not an integer in " + range + ".");
    }
    return static_cast<int>(draw);
}

float ScriptedRandomSource::NextFloat(float minInclusive, float maxInclusive) {
    const std::string range = RangeText(Strings::ToString(minInclusive), Strings::ToString(maxInclusive), ']');
    const double draw = Take("a number in " + range);
    if (!(draw >= minInclusive && draw <= maxInclusive)) {
        Fail("ScriptedRandomSource: scripted draw " + Strings::ToString(draw) + " is outside " + range + ".");
    }
    return static_cast<float>(draw);
}

int Random::Range(int min, int max) {
    if (min == max) return min;
    if (min < max) return Source().NextInt(min, max);
    // Shifting by one moves the excluded end: Range(5, 2) draws 2 to 4 and returns 3 to 5. The
    // draw is below min, so adding one cannot overflow.
    return Source().NextInt(max, min) + 1; // (max, min]
}

float Random::Range(float min, float max) {
    if (std::isnan(min) || std::isnan(max)) return std::nanf("");
    if (min == max) return min;
    if (min > max) std::swap(min, max);
    // Runs after the swap, so the lower bound is returned, whichever order the caller used:
    // Range(infinity, 0) gives 0.
    if (!std::isfinite(min) || !std::isfinite(max)) return min; // no distribution over an infinite span
    return Source().NextFloat(min, max);
}

// Negative seeds wrap to unsigned, so -1 becomes 4294967295. The seed goes to whichever source is
// installed now.
void Random::InitState(int seed) { Source().Seed(static_cast<std::uint32_t>(seed)); }

// The reference carries no ownership and is valid only while the source stays installed or is held
// elsewhere. Use SharedSource to keep it alive across a replacement.
IRandomSource& Random::Source() { return *SharedSource(); }

std::shared_ptr<IRandomSource> Random::SharedSource() {
    std::lock_guard lock(SourceMutex());
    return CurrentSource();
}

// A null source is refused before anything changes, so the current source is never null. Nested
// scopes must end in reverse order, because each one restores the source it found.
ScopedRandomSource::ScopedRandomSource(std::shared_ptr<IRandomSource> source) {
    if (!source) throw ArgumentNullError("ScopedRandomSource needs a source.");
    std::lock_guard lock(SourceMutex());
    m_previous = std::exchange(CurrentSource(), std::move(source));
}

ScopedRandomSource::~ScopedRandomSource() {
    std::lock_guard lock(SourceMutex());
    CurrentSource() = std::move(m_previous);
}

} // namespace Engine
