/*
 * Runs tweens from a frame phase hook: Step advances each due record, which turns elapsed time
 * into a loop and an eased position and hands that to its driver. Records are pooled in a shared
 * core, while Tween handles hold a weak pointer to the core, a record pointer and a generation
 * number. Finish marks a record dead at once, but Compact recycles it only after the stepping
 * loop, so callbacks may create, complete or kill tweens in the middle of a step. Code that runs
 * callbacks over several records therefore works from indexes or from copied lists with
 * generations.
 */
#include "engine/Tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/App/Runtime.h"
#include "engine/Core/Errors.h"
#include "engine/Core/Log.h"

namespace Engine {

namespace Detail {

struct TweenRecord {
    // Raised when Compact recycles the record, which makes handles to its former tween stale.
    std::uint32_t generation = 0;
    bool alive = false;
    // The first step adds no frame time, so a tween without delay starts from exactly 0 instead of
    // one frame in.
    bool stepped = false;
    bool begun = false;
    bool inCallback = false;
    std::unique_ptr<ITweenDriver> driver;
    float duration = 0.0f;
    float delay = 0.0f;
    double elapsed = 0.0; // summed in double so that frame deltas add up exactly enough
    bool speedBased = false;
    // The first phase that may step this record. A tween created by a callback in phase 5 gets 6
    // and waits, although it already stands in the list being walked.
    std::uint64_t firstPhase = 0;
    std::uint64_t id = 0;
    Ease ease = Ease::OutQuad;
    std::optional<AnimationCurve> curve;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool hasTarget = false;
    Ref<Object> target;
    std::function<void()> onComplete;
    std::function<void()> onKill;
    std::function<void()> onUpdate;
};

struct TweenCore {
    std::vector<std::unique_ptr<TweenRecord>> records; // owned; addresses stay put
    std::vector<TweenRecord*> free;
    std::vector<TweenRecord*> active; // in creation order; dead ones are recycled after a phase
    std::unordered_map<std::uint64_t, std::vector<TweenRecord*>> byId;
    std::uint64_t phase = 0;
    bool stepping = false;
    std::size_t liveCount = 0;

    bool Endless(const TweenRecord& r) const noexcept { return r.loops < 0; }
    int LoopCount(const TweenRecord& r) const noexcept { return r.loops < 1 ? 1 : r.loops; }

    // A curve takes precedence over the named ease.
    float Eased(const TweenRecord& r, float t) const {
        if (r.curve) return r.curve->Evaluate(t);
        return EaseValue(r.ease, t);
    }
    // The position at `local` (0..1) of loop `cycle`.
    float Position(const TweenRecord& r, int cycle, float local) const {
        switch (r.loopType) {
        case LoopType::Yoyo: return Eased(r, (cycle % 2 == 0) ? local : 1.0f - local);
        case LoopType::Incremental: return static_cast<float>(cycle) + Eased(r, local);
        case LoopType::Restart: break;
        }
        return Eased(r, local);
    }
    // Fixed values, not eased ones: a curve that does not finish at 1 still lands on 1 when the
    // tween completes. A Yoyo with an even loop count ends at its start, 0.
    float EndPosition(const TweenRecord& r) const {
        const int loops = LoopCount(r);
        switch (r.loopType) {
        case LoopType::Yoyo: return (loops % 2 == 1) ? 1.0f : 0.0f;
        case LoopType::Incremental: return static_cast<float>(loops);
        case LoopType::Restart: break;
        }
        return 1.0f;
    }

    // Fills the gap with the last entry, so the order within an id is not kept. Empty lists are
    // erased, which keeps byId from growing with ids no longer used.
    void Unindex(TweenRecord& r) {
        if (r.id == 0) return;
        auto it = byId.find(r.id);
        if (it == byId.end()) return;
        std::vector<TweenRecord*>& list = it->second;
        auto found = std::find(list.begin(), list.end(), &r);
        if (found != list.end()) {
            *found = list.back();
            list.pop_back();
        }
        if (list.empty()) byId.erase(it);
    }

    // Ends the record; `kill` raises its kill callback.
    void Finish(TweenRecord& r, bool raiseKill) {
        if (!r.alive) return;
        // Cleared before anything else, so a kill callback that ends the same tween again finds it
        // dead and returns at the check above.
        r.alive = false;
        --liveCount;
        Unindex(r);
        // Moved to a local because the callback runs last, when the record has already let go of
        // its driver and target.
        std::function<void()> onKill = std::move(r.onKill);
        r.onComplete = nullptr;
        r.onUpdate = nullptr;
        r.driver.reset();
        r.target.Reset();
        if (raiseKill && onKill) Invoke(onKill, "A tween's kill callback");
    }

    static void Invoke(const std::function<void()>& callback, const char* what) {
        try {
            callback();
        } catch (...) {
            Log::Exception(std::current_exception(), what);
        }
    }

    // Runs `step` on a live record; an exception kills it (logged) with its kill callback.
    template <typename F>
    bool Guard(TweenRecord& r, F&& step) {
        try {
            step();
            return true;
        } catch (...) {
            Log::Exception(std::current_exception(), "A tween failed and was killed");
            Finish(r, true);
            return false;
        }
    }

    bool Begin(TweenRecord& r) {
        if (r.begun) return true;
        r.begun = true;
        return Guard(r, [&] {
            r.driver->Begin();
            if (r.speedBased) {
                // Until this point duration holds the speed. Distance is defined only after the
                // driver's Begin; a distance of 10 at speed 4 gives 2.5 seconds, and a speed of 0
                // gives no length at all.
                const float speed = r.duration;
                r.duration = speed > 0.0f ? r.driver->Distance() / speed : 0.0f;
            }
        });
    }

    // Jumps to the end; with callbacks the completion and kill callbacks fire.
    void CompleteRecord(TweenRecord& r, bool withCallbacks, bool fromStep = false) {
        if (!r.alive || Endless(r)) return;
        // A tween completed during its delay has not begun yet, and the driver must take its start
        // value before Apply.
        if (!Begin(r)) return;
        if (!Guard(r, [&] { r.driver->Apply(EndPosition(r)); })) return;
        if (fromStep && r.onUpdate && !Guard(r, r.onUpdate)) return;
        if (withCallbacks && r.onComplete) {
            // Taken out of the record first, so it cannot fire twice, and a Kill inside it does
            // not destroy the function being run.
            std::function<void()> onComplete = std::move(r.onComplete);
            r.onComplete = nullptr;
            if (!Guard(r, onComplete)) return;
        }
        Finish(r, withCallbacks);
    }

    void StepRecord(TweenRecord& r, float deltaTime) {
        if (r.stepped) r.elapsed += deltaTime;
        r.stepped = true;
        // Tested before the delay, so a tween whose target is gone ends even while it waits.
        if (r.hasTarget && !r.target) {
            Finish(r, true);
            return;
        }
        if (r.elapsed < static_cast<double>(r.delay)) return;
        if (!Begin(r) || !r.alive) return;
        // Subtracted in double before narrowing. Time past the delay carries over: delay 1 and
        // elapsed 1.25 start the tween at 0.25.
        const float time = static_cast<float>(r.elapsed - static_cast<double>(r.delay));
        const float length = r.duration <= 0.0f ? 0.0f : r.duration;
        // A length of 0 also leaves here, which keeps the divisions below from dividing by zero.
        // With length 0.5 and 3 loops the end is reached at 1.5.
        if (length <= 0.0f || (!Endless(r) && time >= length * static_cast<float>(LoopCount(r)))) {
            CompleteRecord(r, true, true);
            return;
        }
        const float cycles = std::floor(time / length);
        // The cap keeps the float within int range for endless tweens. At time 1.25 and length 0.5
        // this is cycle 2, with local 0.5.
        const int cycle = static_cast<int>(std::min(cycles, 2.0e9f));
        const float local = (time - cycles * length) / length;
        if (!Guard(r, [&] { r.driver->Apply(Position(r, cycle, local)); })) return;
        if (r.onUpdate) Guard(r, r.onUpdate);
    }

    void Compact() {
        std::size_t kept = 0;
        // Compacts in place and keeps creation order. A record enters the free list only as it
        // leaves active, so it can never stand in active twice.
        for (TweenRecord* r : active) {
            if (r->alive) {
                active[kept++] = r;
            } else {
                ++r->generation;
                free.push_back(r);
            }
        }
        active.resize(kept);
    }
};

} // namespace Detail

using Detail::TweenCore;
using Detail::TweenRecord;

TweenManager::TweenManager(Runtime& runtime) : m_core(std::make_shared<TweenCore>()), m_runtime(&runtime) {
    // The hook captures this, so the destructor has to remove it, and the runtime must outlive the
    // manager.
    m_hook = runtime.AddPhaseHook(FramePhase::Tweens, [this] { Step(m_runtime->Time().DeltaTime()); });
}

TweenManager::~TweenManager() {
    m_runtime->RemovePhaseHook(m_hook);
}

TweenManager& TweenManager::Current() { return Runtime::Current().Local<TweenManager>(); }

Tween TweenManager::Create(std::unique_ptr<ITweenDriver> driver, float duration) {
    if (!driver) throw ArgumentNullError("The tween driver is null.");
    TweenCore& core = *m_core;
    TweenRecord* r = nullptr;
    if (!core.free.empty()) {
        r = core.free.back();
        core.free.pop_back();
    } else {
        core.records.push_back(std::make_unique<TweenRecord>());
        r = core.records.back().get();
    }
    // Carried across the reset; starting again at 0 could make an old handle match the new tween.
    const std::uint32_t generation = r->generation;
    *r = TweenRecord{};
    r->generation = generation;
    r->alive = true;
    r->driver = std::move(driver);
    // Negative, infinite and NaN durations count as 0, with which a tween that is not endless
    // completes in its first step past the delay.
    r->duration = std::isfinite(duration) && duration > 0.0f ? duration : 0.0f;
    r->firstPhase = core.phase + 1;
    core.active.push_back(r);
    ++core.liveCount;
    return Tween(m_core, r, r->generation);
}

int TweenManager::Kill(std::uint64_t id, bool complete) {
    TweenCore& core = *m_core;
    auto it = core.byId.find(id);
    if (id == 0 || it == core.byId.end()) return 0;
    // Copied with generations because callbacks can change the index and end other records of this
    // list. Dropping the whole id entry first also means that a tween given this id by a callback
    // is not killed by this call.
    std::vector<std::pair<TweenRecord*, std::uint32_t>> list;
    list.reserve(it->second.size());
    for (TweenRecord* r : it->second) list.emplace_back(r, r->generation);
    core.byId.erase(it);
    int killed = 0;
    for (auto [r, generation] : list) {
        if (!r->alive || r->generation != generation) continue;
        r->id = 0; // already out of the index
        ++killed;
        // Does nothing for an endless tween, which the Finish below then ends; for one that has
        // completed, that Finish has no effect.
        if (complete) core.CompleteRecord(*r, true);
        core.Finish(*r, true);
    }
    return killed;
}

int TweenManager::KillTarget(const Ref<Object>& target, bool complete) {
    TweenCore& core = *m_core;
    const Object* object = target.Get();
    // A target already gone matches nothing here; StepRecord ends its tweens.
    if (!object) return 0;
    std::vector<std::pair<TweenRecord*, std::uint32_t>> list;
    for (TweenRecord* r : core.active)
        if (r->alive && r->hasTarget && r->target.Get() == object) list.emplace_back(r, r->generation);
    int killed = 0;
    for (auto [r, generation] : list) {
        // A kill callback may have ended or recycled a later record.
        if (!r->alive || r->generation != generation) continue;
        ++killed;
        if (complete) core.CompleteRecord(*r, true);
        core.Finish(*r, true);
    }
    return killed;
}

std::size_t TweenManager::ActiveCount() const noexcept { return m_core->liveCount; }

void TweenManager::Step(float deltaTime) {
    TweenCore& core = *m_core;
    // A callback that steps the manager again must not reach Compact, which would reorder active
    // under the outer loop.
    if (core.stepping) return;
    ++core.phase;
    core.stepping = true;
    const float delta = std::isfinite(deltaTime) && deltaTime > 0.0f ? deltaTime : 0.0f;
    // Walked by index with the size read anew, since a callback may append a tween and reallocate
    // the vector.
    for (std::size_t i = 0; i < core.active.size(); ++i) {
        TweenRecord& r = *core.active[i];
        if (!r.alive || r.firstPhase > core.phase) continue;
        core.StepRecord(r, delta);
    }
    core.stepping = false;
    core.Compact();
}

// Tween handle.

TweenRecord* Tween::Live() const noexcept {
    // The core owns the records, so its expiry is tested before m_record is dereferenced. Below,
    // the generation rejects a reused record, and alive one that has finished but is not yet
    // recycled.
    if (!m_record || m_core.expired()) return nullptr;
    return (m_record->generation == m_generation && m_record->alive) ? m_record : nullptr;
}

bool Tween::IsActive() const noexcept { return Live() != nullptr; }

int Tween::Loops() const noexcept {
    const TweenRecord* r = Live();
    return r ? r->loops : 0;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
    if (TweenRecord* r = Live()) r->speedBased = speedBased;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    if (TweenRecord* r = Live()) r->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return *this;
}
Tween& Tween::SetId(std::uint64_t id) {
    TweenRecord* r = Live();
    if (!r) return *this;
    auto core = m_core.lock();
    // Taken out under the old id first, or the record would stay in two lists.
    core->Unindex(*r);
    r->id = id;
    if (id != 0) core->byId[id].push_back(r);
    return *this;
}
Tween& Tween::SetTarget(Ref<Object> target) {
    if (TweenRecord* r = Live()) {
        // Kept apart from the reference, so that a tween without a target is not mistaken for one
        // whose target was destroyed.
        r->hasTarget = true;
        r->target = std::move(target);
    }
    return *this;
}
Tween& Tween::SetEase(Ease ease) {
    if (TweenRecord* r = Live()) {
        r->ease = ease;
        // Without this a curve set earlier would still win in Eased.
        r->curve.reset();
    }
    return *this;
}
Tween& Tween::SetEase(const AnimationCurve& curve) {
    if (TweenRecord* r = Live()) r->curve = curve;
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    if (TweenRecord* r = Live()) {
        r->loops = loops;
        r->loopType = type;
    }
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    if (TweenRecord* r = Live()) r->onComplete = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(std::function<void()> callback) {
    if (TweenRecord* r = Live()) r->onKill = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (TweenRecord* r = Live()) r->onUpdate = std::move(callback);
    return *this;
}

void Tween::Complete(bool withCallbacks) {
    TweenRecord* r = Live();
    if (!r) return;
    // This strong reference keeps the core and its records alive while callbacks run, even if one
    // of them destroys the manager.
    auto core = m_core.lock();
    core->CompleteRecord(*r, withCallbacks);
    if (!withCallbacks && r->alive && !core->Endless(*r)) core->Finish(*r, false);
}

void Tween::Kill(bool complete) {
    TweenRecord* r = Live();
    if (!r) return;
    auto core = m_core.lock();
    if (complete) core->CompleteRecord(*r, true);
    // The completion callbacks may have led to the record being recycled; the check spares a new
    // tween that now uses it.
    if (r->generation == m_generation) core->Finish(*r, true);
}

} // namespace Engine
