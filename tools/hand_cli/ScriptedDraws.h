#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Math/Random.h"

namespace HandCli {

// A scripted draw that does not fit the request (kind or range).
class DrawMismatch final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The script ended before the draws did.
class DrawsExhausted final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Draws listed one a line: "int VALUE" or "float VALUE"; the rest of a line is
// ignored, as are blank lines and lines starting with '#', so a --trace output can
// be read back. Each request takes the next entry, which must be of the requested kind
// and inside the range asked.
class ScriptedDraws final : public Engine::IRandomSource {
public:
    // std::invalid_argument naming the line for a line that is no entry.
    static std::shared_ptr<ScriptedDraws> Parse(std::string_view text);

    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat(float minInclusive, float maxInclusive) override;
    void Seed(std::uint32_t) override {}

private:
    struct Entry {
        bool IsInt;
        double Value;
        int Line;
    };
    const Entry& Take(const char* kind);

    std::deque<Entry> m_entries;
    std::size_t m_taken = 0;
};

// Prints every draw it passes on: its number, kind, the value, the range asked and what
// it was for.
class TracingSource final : public Engine::IRandomSource {
public:
    explicit TracingSource(std::shared_ptr<Engine::IRandomSource> inner) : m_inner(std::move(inner)) {}
    int NextInt(int minInclusive, int maxExclusive) override;
    float NextFloat(float minInclusive, float maxInclusive) override;
    void Seed(std::uint32_t seed) override { m_inner->Seed(seed); }

private:
    std::shared_ptr<Engine::IRandomSource> m_inner;
};

} // namespace HandCli
