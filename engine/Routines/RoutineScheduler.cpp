/*
 * Starts, parks, resumes and ends coroutines. Start ties a record to its behaviour and runs it to
 * its first wait; the awaiters then call Suspend or SuspendOn, which file the record in a list or
 * with the routine it waits for. The phase methods swap a list out and pass its records to Resume,
 * which alone enters coroutine code and then settles whether the routine finished, was stopped or
 * is waiting again. Stopped records may stay in a list until its next pass, which skips them by
 * their ended flag.
 */
#include "engine/Routines/RoutineScheduler.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/App/FrameTime.h"
#include "engine/Core/Log.h"
#include "engine/Di/TypeName.h"
#include "engine/Scenes/Behaviour.h"

namespace Engine {

Detail::RoutineRecord::~RoutineRecord() {
    // End and Kill clear root, so this applies to a record dropped without either. Destroying the
    // root frame also destroys the nested routines it owns.
    if (root) root.destroy();
}

RoutineScheduler::~RoutineScheduler() {
    for (List* list : {&m_frameWaits, &m_endOfFrame, &m_fixedStep, &m_ready})
        for (auto& record : *list) {
            // Behaviours may still hold these records; the flag makes a later Kill return before
            // it touches the scheduler.
            record->ended = true;
            record->owner = nullptr;
        }
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
    auto record = std::make_shared<Detail::RoutineRecord>();
    record->scheduler = this;
    record->owner = &owner;
    // The record now owns the frame. The routine must not be empty, because its promise is written
    // next.
    record->root = routine.Release();
    record->root.promise().record = record.get();
    record->resumePoint = record->root;
    // Register and count before Resume: the routine may finish inside that call, and End then
    // removes it from the owner and lowers the count.
    owner.m_routines.push_back(record);
    ++m_running;
    RoutineHandle handle(record);
    Resume(record);
    return handle;
}

void RoutineScheduler::Stop(Behaviour& owner, const RoutineHandle& handle) {
    auto record = handle.m_record.lock();
    if (record && record->owner == &owner) Kill(record);
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    // The list is taken out first, and each owner cleared, so that Kill does not erase from the
    // vector being walked.
    List records = std::move(owner.m_routines);
    owner.m_routines.clear();
    for (auto& record : records) {
        record->owner = nullptr;
        Kill(record);
    }
}

void RoutineScheduler::Resume(const std::shared_ptr<Detail::RoutineRecord>& record) {
    if (record->ended) return;
    if (!record->owner) {
        Kill(record);
        return;
    }
    // Code run below may drop the other references to the record, so hold one until the flags have
    // been read.
    std::shared_ptr<Detail::RoutineRecord> keep = record;
    // The behaviour stays in memory while its routine runs, even if the routine destroys it.
    std::shared_ptr<Object> owner = record->owner->shared_from_this();
    // Taking the resume point out means a second Resume finds it empty and cannot enter the same
    // frame twice.
    std::coroutine_handle<> point = std::exchange(record->resumePoint, {});
    if (!point) return;
    record->running = true;
    point.resume();
    record->running = false;
    // Completion is tested before the stop request, so a routine that stops itself and then runs
    // to its end counts as finished and still has its exception logged.
    if (record->root.done()) {
        if (std::exception_ptr error = record->root.promise().error) {
            const auto& failed = *owner;
            Log::Exception(error, fmt::format("Routine of {} on '{}'", TypeName(typeid(failed)), owner->Name()));
        }
        End(record);
    } else if (record->stopRequested) {
        Kill(record);
    }
}

void RoutineScheduler::End(const std::shared_ptr<Detail::RoutineRecord>& record) {
    if (record->ended) return;
    // Set first, so that a destructor in the frame that tries to stop this routine returns at
    // once.
    record->ended = true;
    if (record->root) record->root.destroy();
    record->root = {};
    if (Behaviour* owner = record->owner) std::erase(owner->m_routines, record);
    record->owner = nullptr;
    --m_running;
    ResumeWaiters(record);
}

void RoutineScheduler::Kill(const std::shared_ptr<Detail::RoutineRecord>& record) {
    if (record->ended) return;
    // A frame cannot be destroyed while it executes. Resume sees the request when the routine next
    // suspends and calls Kill again.
    if (record->running) {
        record->stopRequested = true;
        return;
    }
    record->ended = true;
    if (Behaviour* owner = record->owner) std::erase(owner->m_routines, record);
    record->owner = nullptr;
    Routine::Handle root = std::exchange(record->root, {});
    if (root) root.destroy();
    --m_running;
    // Unlike in End, waiters are queued for the next ResumeFrame, so stopping a routine does not
    // run their code inside the caller's Stop.
    for (auto& waiter : record->waiters) m_ready.push_back(waiter);
    record->waiters.clear();
}

void RoutineScheduler::ResumeWaiters(const std::shared_ptr<Detail::RoutineRecord>& record) {
    List waiters = std::move(record->waiters);
    // Waiters go on at once, within the phase in which the awaited routine finished.
    record->waiters.clear();
    for (auto& waiter : waiters) Resume(waiter);
}

RoutineScheduler::List& RoutineScheduler::ListFor(Wait::Kind kind) {
    switch (kind) {
    case Wait::Kind::EndOfFrame:
        return m_endOfFrame;
    case Wait::Kind::FixedStep:
        return m_fixedStep;
    default:
        // Next-frame and timed waits share a list because ResumeFrame tests each record with
        // IsDue.
        return m_frameWaits;
    }
}

void RoutineScheduler::Suspend(Detail::RoutineRecord& record, Wait wait, std::coroutine_handle<> at) {
    record.resumePoint = at;
    record.waitKind = wait.GetKind();
    record.waitFrame = m_time.FrameCount();
    // The due time is absolute: Seconds(2) awaited at time 10 is due at 12.
    if (wait.GetKind() == Wait::Kind::Seconds) record.due = m_time.TimeAsDouble() + wait.Duration();
    if (wait.GetKind() == Wait::Kind::SecondsRealtime) record.due = m_time.RealtimeAsDouble() + wait.Duration();
    ListFor(wait.GetKind()).push_back(record.shared_from_this());
}

void RoutineScheduler::SuspendOn(Detail::RoutineRecord& record, const std::shared_ptr<Detail::RoutineRecord>& target,
                                 std::coroutine_handle<> at) {
    record.resumePoint = at;
    // Filed among its own waiters, the record would never be woken, since it could not reach its
    // end.
    if (target.get() == &record) {
        Log::Error("A routine cannot wait for itself; it goes on next frame.");
        Suspend(record, Wait::NextFrame(), at);
        return;
    }
    // The record is in no phase list now; the target's End or Kill brings it back.
    target->waiters.push_back(record.shared_from_this());
}

bool RoutineScheduler::IsDue(const Detail::RoutineRecord& record) const {
    // A wait begun in frame 7 is first considered in frame 8, so even Seconds(0) takes a frame.
    if (record.waitFrame >= m_time.FrameCount()) return false;
    switch (record.waitKind) {
    case Wait::Kind::Seconds:
        return m_time.TimeAsDouble() >= record.due;
    case Wait::Kind::SecondsRealtime:
        return m_time.RealtimeAsDouble() >= record.due;
    default:
        return true;
    }
}

void RoutineScheduler::ResumeAll(List& list, List& spare) {
    if (!spare.empty()) { // re-entered while the spare is in use: take a list of its own
        List taken = std::move(list);
        list.clear();
        for (auto& record : taken) Resume(record);
        return;
    }
    // Swapping with the spare keeps both buffers, so a steady frame allocates nothing.
    spare.swap(list);
    for (auto& record : spare) Resume(record);
    spare.clear();
}

void RoutineScheduler::ResumeFrame() {
    // Waiters of stopped routines go first; if they wait for the next frame, the frame test holds
    // them back in the pass below.
    ResumeAll(m_ready, m_readySpare);

    if (!m_frameWaitsSpare.empty()) { // re-entered
        // The outer pass is still walking the spare, so this one handles just the waits filed
        // since that pass began and leaves the spare alone.
        List waits = std::move(m_frameWaits);
        m_frameWaits.clear();
        List later;
        for (auto& record : waits) {
            if (record->ended) continue;
            if (IsDue(*record))
                Resume(record);
            else
                later.push_back(std::move(record));
        }
        later.insert(later.end(), std::make_move_iterator(m_frameWaits.begin()), std::make_move_iterator(m_frameWaits.end()));
        m_frameWaits = std::move(later);
        return;
    }
    List& waits = m_frameWaitsSpare;
    waits.swap(m_frameWaits);
    // Compacts in place: with A due and B and C not, A resumes, B moves to slot 0, C to slot 1,
    // and kept ends at 2.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < waits.size(); ++i) {
        auto& record = waits[i];
        if (record->ended) continue;
        if (IsDue(*record)) {
            Resume(record);
            continue;
        }
        if (kept != i) waits[kept] = std::move(record);
        ++kept;
    }
    waits.resize(kept);
    // Waits that are not due keep their order, ahead of those suspended during this pass.
    waits.insert(waits.end(), std::make_move_iterator(m_frameWaits.begin()), std::make_move_iterator(m_frameWaits.end()));
    // The moved-from entries are null and must go before the swap, which also leaves the spare
    // empty, as the re-entry test requires.
    m_frameWaits.clear();
    m_frameWaits.swap(waits);
}

// There is no frame test here, so a wait begun earlier in the frame resumes in that same frame.
void RoutineScheduler::ResumeEndOfFrame() { ResumeAll(m_endOfFrame, m_endOfFrameSpare); }

void RoutineScheduler::ResumeFixedStep() { ResumeAll(m_fixedStep, m_fixedStepSpare); }

} // namespace Engine
