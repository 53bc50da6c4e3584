/*
 * Drives coroutines by the frame clock: Start runs one up to its first wait and stores it, and
 * Step resumes those that are due. Resume turns the wait that the coroutine left in its promise
 * into a frame number and a time. Stop and StopAll only mark entries finished; Sweep at the end of
 * Step destroys their coroutine frames, so a routine resumed by Step can stop itself. Routines
 * started during a Step gather in _added, so that _entries does not grow while Step holds a
 * reference into it.
 */
#include "engine/scene/RoutineRunner.h"

#include <limits>
#include <stdexcept>

#include "engine/scene/Component.h"

namespace hl {

namespace {

// Summed frame times carry rounding errors: with this slack a wait due at 2.0 ends on a frame at
// 1.999995 instead of one frame later.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace

RoutineRunner::~RoutineRunner() { Clear(); }

RoutineId RoutineRunner::Start(const Component& owner, Routine routine) {
    if (_clock == nullptr) {
        throw std::logic_error("StartRoutine: only components of a running scene can run routines");
    }
    Entry entry;
    entry.handle = routine.Release();
    if (!entry.handle || owner.IsDestroyed()) {
        if (entry.handle) {
            entry.handle.destroy();
        }
        return 0;
    }
    entry.id = _nextId++;
    entry.owner = &owner;
    entry.ownerLife = owner.Watch();
    bool waiting = false;
    try {
        waiting = Resume(entry);
    } catch (...) {
        // The entry is in no list yet, so no later sweep would free its frame.
        entry.handle.destroy();
        throw;
    }
    if (!waiting) {
        entry.handle.destroy();
        return entry.id;
    }
    (_stepping ? _added : _entries).push_back(entry);
    return entry.id;
}

bool RoutineRunner::Resume(Entry& entry) {
    Routine::promise_type& promise = entry.handle.promise();
    // Cleared so that an earlier Seconds wait cannot leak into the next suspension.
    promise.waitKind = Routine::WaitKind::None;
    entry.handle.resume();
    if (promise.error) {
        const std::exception_ptr error = promise.error;
        promise.error = nullptr;
        entry.finished = true;
        std::rethrow_exception(error);
    }
    if (entry.handle.done()) {
        entry.finished = true;
        return false;
    }
    // Every wait ends on a later frame; a timed one also needs its game time.
    entry.notBeforeFrame = _clock->frame + 1;
    // At time 10.0 a wait of 0.5 gives 10.5; minus infinity leaves the frame number as the only
    // condition.
    entry.resumeAt = promise.waitKind == Routine::WaitKind::Seconds
                         ? _clock->time + static_cast<double>(promise.waitSeconds)
                         : -std::numeric_limits<double>::infinity();
    return true;
}

void RoutineRunner::Stop(RoutineId id) {
    for (std::vector<Entry>* list : {&_entries, &_added}) {
        for (Entry& entry : *list) {
            if (entry.id == id) {
                entry.finished = true;
            }
        }
    }
}

void RoutineRunner::StopAll(const Component& owner) {
    for (std::vector<Entry>* list : {&_entries, &_added}) {
        for (Entry& entry : *list) {
            if (entry.owner == &owner) {
                entry.finished = true;
            }
        }
    }
}

void RoutineRunner::Step() {
    std::exception_ptr firstError;
    _stepping = true;
    for (size_t i = 0; i < _entries.size(); ++i) {
        Entry& entry = _entries[i];
        if (entry.finished || !entry.ownerLife.IsAlive()) {
            entry.finished = true;
            continue;
        }
        if (_clock->frame < entry.notBeforeFrame || _clock->time + kTimeEpsilon < entry.resumeAt) {
            continue;
        }
        try {
            Resume(entry);
        } catch (...) {
            // A failing routine does not hold up the others; the first error is thrown again once
            // the lists are in order.
            if (!firstError) {
                firstError = std::current_exception();
            }
        }
    }
    _stepping = false;
    Sweep();
    for (Entry& entry : _added) {
        _entries.push_back(entry);
    }
    _added.clear();
    if (firstError) {
        std::rethrow_exception(firstError);
    }
}

void RoutineRunner::Sweep() {
    std::erase_if(_entries, [](Entry& entry) {
        if (entry.finished || !entry.ownerLife.IsAlive()) {
            // A handle does not own its frame, so erasing the entry alone would leak it.
            entry.handle.destroy();
            return true;
        }
        return false;
    });
}

void RoutineRunner::Clear() {
    for (std::vector<Entry>* list : {&_entries, &_added}) {
        for (Entry& entry : *list) {
            entry.handle.destroy();
        }
        list->clear();
    }
}

int RoutineRunner::Count() const {
    int count = 0;
    for (const std::vector<Entry>* list : {&_entries, &_added}) {
        for (const Entry& entry : *list) {
            if (!entry.finished && entry.ownerLife.IsAlive()) {
                ++count;
            }
        }
    }
    return count;
}

}  // namespace hl
