#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <random>
#include <string>

namespace Engine {

// Where random numbers come from. Callers hand it only well-formed ranges.
class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // A whole number in [minInclusive, maxExclusive); called only with minInclusive < maxExclusive.
    virtual int NextInt(int minInclusive, int maxExclusive) = 0;
    // A number in [minInclusive, maxInclusive], both ends reachable; called only with
    // finite bounds and minInclusive <= maxInclusive.
    virtual float NextFloat(float minInclusive, float maxInclusive) = 0;
    virtual void Seed(std::uint32_t seed) = 0;
};

// The default source: a Mersenne twister, safe to draw from any thread.
class MersenneRandomSource final : public IRandomSource {
public:
    MersenneRandomSource(); // seeded non-deterministically
    explicit MersenneRandomSource(std::uint32_t seed);

    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat(float minInclusive, float maxInclusive) override;
    void Seed(std::uint32_t seed) override;

private:
    std::mutex m_mutex;
    std::mt19937 m_generator;
};

// A source that hands out the draws a test lists, in order. Drawing past the list, or a
// listed value outside the asked range, throws InvalidOperationError and marks the source
// failed (tests/support's ScopedScriptedRandom fails the test on it even when a tree
// swallowed the exception). Seed does nothing.
class ScriptedRandomSource final : public IRandomSource {
public:
    ScriptedRandomSource() = default;
    ScriptedRandomSource(std::initializer_list<double> draws);

    void Add(double draw);
    std::size_t Remaining() const { return m_draws.size(); }
    bool Failed() const { return !m_failure.empty(); }
    const std::string& Failure() const { return m_failure; }

    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat(float minInclusive, float maxInclusive) override;
    void Seed(std::uint32_t) override {}

private:
    double Take(const std::string& what);
    [[noreturn]] void Fail(std::string message);

    std::deque<double> m_draws;
    std::string m_failure;
};

// The engine's random numbers, drawn from one process-wide source.
class Random {
public:
    // At least min and below max; an empty range (min == max) gives min without a draw;
    // reversed bounds give a number above max and at most min.
    static int Range(int min, int max);
    // From min to max, both included; reversed bounds draw between them; equal bounds
    // give min without a draw; a NaN bound gives NaN without a draw.
    static float Range(float min, float max);
    static void InitState(int seed);

    static IRandomSource& Source();
    static std::shared_ptr<IRandomSource> SharedSource();
};

// Replaces the process-wide source for its lifetime (tests), then restores the previous one.
class ScopedRandomSource {
public:
    explicit ScopedRandomSource(std::shared_ptr<IRandomSource> source);
    ~ScopedRandomSource();
    ScopedRandomSource(const ScopedRandomSource&) = delete;
    ScopedRandomSource& operator=(const ScopedRandomSource&) = delete;

private:
    std::shared_ptr<IRandomSource> m_previous;
};

} // namespace Engine
