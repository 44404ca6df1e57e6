/*
 * Empties a set of per-runtime values and tracks which set is current through one atomic pointer.
 */
#include "engine/Core/RuntimeLocals.h"

#include <atomic>

namespace Engine {

namespace {

std::atomic<RuntimeLocals*> g_current{nullptr};

RuntimeLocals& ProcessWide() {
    static RuntimeLocals locals;
    return locals;
}

} // namespace

void RuntimeLocals::Clear() {
    // Takes one value per pass and looks at the list afresh, so values that a destructor adds are
    // destroyed too.
    while (true) {
        std::shared_ptr<void> last;
        {
            std::lock_guard lock(m_mutex);
            if (m_order.empty()) break;
            last = std::move(m_order.back());
            m_order.pop_back();
            // The map entry must go as well, or it would keep the value alive past the reset
            // below.
            for (auto it = m_values.begin(); it != m_values.end(); ++it) {
                if (it->second == last) {
                    m_values.erase(it);
                    break;
                }
            }
        }
        last.reset(); // outside the lock: its destructor may reach the set
    }
}

RuntimeLocals& RuntimeLocals::Current() noexcept {
    RuntimeLocals* current = g_current.load(std::memory_order_acquire);
    return current ? *current : ProcessWide();
}

RuntimeLocals* RuntimeLocals::MakeCurrent(RuntimeLocals* locals) noexcept {
    return g_current.exchange(locals, std::memory_order_acq_rel);
}

} // namespace Engine
