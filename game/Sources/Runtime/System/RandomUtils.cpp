/*
 * Picks an index in proportion to its weight by one draw and a walk over running sums, and keeps a
 * per-thread label for the draws that scoped objects set and restore.
 */
#include "game/Sources/Runtime/System/RandomUtils.h"

namespace Client::Runtime::RandomUtils {

namespace {

// Only the pointer is kept, so the text must outlive the scope that set it.
thread_local const char* t_purpose = "";

} // namespace

int GetRandomIndexByWeights(std::span<const int> weights) {
    std::uint32_t total = 0;
    for (int w : weights) total += static_cast<std::uint32_t>(w);
    const int r = Engine::Random::Range(0, static_cast<int>(total));
    if (weights.empty()) return -1;
    std::uint32_t running = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += static_cast<std::uint32_t>(weights[i]);
        // Weights {2, 0, 3} with a draw of 2: the sums 2 and 2 fail, 5 passes, giving index 2.
        if (static_cast<int>(running) > r) return static_cast<int>(i);
    }
    return static_cast<int>(weights.size()) - 1;
}

int GetRandomIndexByWeights(std::span<const float> weights) {
    float total = 0.0f;
    for (float w : weights) total += w;
    const float r = Engine::Random::Range(0.0f, total);
    if (weights.empty()) return -1;
    float running = 0.0f;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        running += weights[i];
        if (running > r) return static_cast<int>(i);
    }
    // Reached when the draw equals the total.
    return static_cast<int>(weights.size()) - 1;
}

DrawPurpose::DrawPurpose(const char* purpose) noexcept : m_previous(t_purpose) { t_purpose = purpose; }
DrawPurpose::~DrawPurpose() { t_purpose = m_previous; }
const char* DrawPurpose::Current() noexcept { return t_purpose; }

} // namespace Client::Runtime::RandomUtils
