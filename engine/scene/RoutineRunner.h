#pragma once

#include <vector>

#include "engine/core/FrameClock.h"
#include "engine/core/Lifetime.h"
#include "engine/scene/Routine.h"

namespace hl {

class Component;

// Runs the routines of one scene on game time.
class RoutineRunner {
public:
    explicit RoutineRunner(const FrameClock* clock) : _clock(clock) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    // Runs the routine up to its first wait; it then belongs to `owner`.
    RoutineId Start(const Component& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Component& owner);

    // The routines phase: resumes every routine whose wait is over.
    void Step();
    // Drops every routine (scene unload).
    void Clear();

    int Count() const;

private:
    struct Entry {
        RoutineId id = 0;
        Routine::Handle handle;
        const Component* owner = nullptr;
        LifeWatch ownerLife;
        long notBeforeFrame = 0;
        double resumeAt = 0.0;
        bool finished = false;
    };

    // Resumes; returns false when the routine has ended.
    bool Resume(Entry& entry);
    void Sweep();

    const FrameClock* _clock;
    std::vector<Entry> _entries;
    std::vector<Entry> _added;
    RoutineId _nextId = 1;
    bool _stepping = false;
};

}  // namespace hl
