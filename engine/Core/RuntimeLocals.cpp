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

RuntimeLocals& RuntimeLocals::Current() noexcept {
    RuntimeLocals* current = g_current.load(std::memory_order_acquire);
    return current ? *current : ProcessWide();
}

RuntimeLocals* RuntimeLocals::MakeCurrent(RuntimeLocals* locals) noexcept {
    return g_current.exchange(locals, std::memory_order_acq_rel);
}

} // namespace Engine
