#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace hl {

// A routine: a member function of a component written as a C++20 coroutine
// that returns hl::Routine and waits with co_await:
//
//     hl::Routine Blink::Run(float delay) {
//         co_await hl::WaitForSeconds(delay);   // game time, frozen by time scale 0
//         Flash();
//         co_await hl::NextFrame();
//     }
//     StartRoutine(Run(0.07f));
//
// The routine runs at once up to its first wait, then in the routines phase
// of the frames. It stops wherever it stands when the component that started
// it (or that component's object) is destroyed. Take parameters by value:
// the routine outlives the caller's stack frame.
class Routine {
public:
    enum class WaitKind { None, Seconds, NextFrame };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        float waitSeconds = 0.0f;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    // Hands the coroutine over to the caller, who must destroy it.
    Handle Release() { return std::exchange(_handle, nullptr); }

private:
    explicit Routine(Handle handle) : _handle(handle) {}
    Handle _handle;
};

// co_await WaitForSeconds(s): resumes on the first later frame at which at
// least s seconds of game time have passed. A wait of 0 ends on the next frame.
struct WaitForSeconds {
    explicit WaitForSeconds(float s) : seconds(s) {}
    float seconds;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().waitKind = Routine::WaitKind::Seconds;
        handle.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the next frame, whatever the time scale.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) const noexcept {
        handle.promise().waitKind = Routine::WaitKind::NextFrame;
    }
    void await_resume() const noexcept {}
};

// A routine that waits `seconds` of game time, then calls `action` unless it
// is empty.
Routine Delay(float seconds, std::function<void()> action);

// Identifies a started routine, for StopRoutine. 0 is no routine.
using RoutineId = unsigned long;

}  // namespace hl
