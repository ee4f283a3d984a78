#pragma once
// Timed routines: C++20 coroutines hosted by a component.
//
//   engine::Routine Fade() {
//       co_await engine::WaitForSeconds{2.0f};   // game time
//       co_await engine::NextFrame{};
//   }
//   StartRoutine(Fade());
//
// Starting a routine runs it at once, inside the call, up to its first wait.
// A wait is never over in the frame in which it began; routines whose wait is
// over resume after Update, in the order in which they started waiting.
// Stopping a routine ends it at its current wait; a stop issued by the
// routine's own step takes effect when that step reaches its next wait.
//
// With g++ 12, keep temporaries that own memory out of co_await expressions
// (see WaitUntil): the engine's awaitables are safe to write inline.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace engine {

class RoutineScheduler;
struct RoutineEntry;

// Identifies a started routine; stays valid (and harmless) after it ends.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
    friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// What a suspended routine waits for.
struct RoutineWait {
    enum class Kind { NextFrame, GameSeconds, RealSeconds, Condition, OtherRoutine };
    Kind kind = Kind::NextFrame;
    double until = 0.0;                 // GameSeconds / RealSeconds: clock value to reach
    std::function<bool()> condition;    // Condition
    RoutineHandle other;                // OtherRoutine
    std::int64_t beganOnFrame = 0;

    static RoutineWait Of(Kind kind) {
        RoutineWait wait;
        wait.kind = kind;
        return wait;
    }
};

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineEntry* entry = nullptr;
        RoutineWait wait;
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : mHandle(std::exchange(other.mHandle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (mHandle) mHandle.destroy();
            mHandle = std::exchange(other.mHandle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() {
        if (mHandle) mHandle.destroy();
    }

    // Hands the coroutine frame over to the scheduler.
    Handle Release() { return std::exchange(mHandle, {}); }

private:
    explicit Routine(Handle handle) : mHandle(handle) {}
    Handle mHandle;
};

namespace detail {
// Records the wait in the promise and queues the routine in the scheduler.
void BeginWait(Routine::Handle handle, RoutineWait wait);
}  // namespace detail

// The awaitables. Each records what it waits for; the scheduler resumes.
struct WaitAwaitable {
    RoutineWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { detail::BeginWait(handle, std::move(wait)); }
    void await_resume() const noexcept {}
};

// Resume on the next frame.
struct NextFrame {
    WaitAwaitable operator co_await() const { return {RoutineWait::Of(RoutineWait::Kind::NextFrame)}; }
};

// Resume once this many seconds of game time have passed (frozen at time scale 0).
struct WaitForSeconds {
    float seconds;
    WaitAwaitable operator co_await() const;
};

// Resume once this many seconds of unscaled time have passed.
struct WaitForSecondsRealtime {
    float seconds;
    WaitAwaitable operator co_await() const;
};

// Resume on the first frame on which the condition holds.
//
// g++ 12 mishandles the temporary a co_await is applied to: it destroys it
// twice, and destroys a stale bitwise copy of it. So the condition is kept as
// it is given (usually a lambda) and turned into a std::function only inside
// the awaiter, which the compiler handles correctly. A lambda that captures
// pointers, references and numbers is harmless to destroy twice; one that
// owns memory (captures a std::string or shared_ptr by value, or is a
// std::function) would be freed twice, and is refused at compile time when
// written in the co_await. Name such a wait first:
//   engine::WaitUntil wait{std::move(condition)};
//   co_await wait;
template <typename Condition>
struct WaitUntil {
    Condition condition;

    WaitAwaitable operator co_await() && {
        static_assert(std::is_trivially_destructible_v<Condition>,
                      "g++ 12 destroys a co_await temporary twice: capture only pointers, references and numbers, "
                      "or name the WaitUntil first and co_await the named one");
        return MakeAwaitable();
    }
    WaitAwaitable operator co_await() const& { return MakeAwaitable(); }

    WaitAwaitable MakeAwaitable() const {
        RoutineWait wait = RoutineWait::Of(RoutineWait::Kind::Condition);
        wait.condition = condition;
        return {std::move(wait)};
    }
};
template <typename Condition>
WaitUntil(Condition) -> WaitUntil<Condition>;

// Resume once another routine has ended (or was stopped).
struct WaitForRoutine {
    RoutineHandle routine;
    WaitAwaitable operator co_await() const;
};

}  // namespace engine
