// What a task can wait for: time, a moment of the frame, or a result that a callback delivers.
#pragma once

#include "engine/time/FrameLoop.h"
#include "engine/time/Task.h"

#include <variant>

// Even a wait of no time ends on a following frame.
class Seconds : public std::suspend_always {
public:
    explicit Seconds(double seconds)
        : _seconds(seconds)
    {
    }

    void await_suspend(auto task) const { FrameLoop::Instance()->After(_seconds, Resumer(task)); }

private:
    double _seconds;
};

inline Seconds NextFrame()
{
    return Seconds(0);
}

struct NextPhysicsStep : std::suspend_always {
    void await_suspend(auto task) const { FrameLoop::Instance()->AtPhysicsStep(Resumer(task)); }
};

struct EndOfFrame : std::suspend_always {
    void await_suspend(auto task) const { FrameLoop::Instance()->AtEndOfFrame(Resumer(task)); }
};

// A result on its way. Copies share it: a callback keeps one and settles it, one task awaits another and continues
// inside that call. The first outcome counts.
template <class T = std::monostate>
class Pending {
public:
    void Resolve(T value = {}) const
    {
        if (await_ready())
            return;
        _state->value.emplace(std::move(value));
        Continue();
    }

    template <class Error>
    void Reject(Error error) const
    {
        if (await_ready())
            return;
        _state->error = std::make_exception_ptr(std::move(error));
        Continue();
    }

    bool await_ready() const { return _state->value || _state->error; }
    void await_suspend(auto task) const { _state->waiter.emplace(task); }

    T await_resume() const
    {
        if (_state->error)
            std::rethrow_exception(_state->error);
        return std::move(*_state->value);
    }

private:
    struct State {
        std::optional<T> value;
        std::exception_ptr error;
        std::optional<Resumer> waiter;
    };

    void Continue() const
    {
        if (const std::optional<Resumer> waiter = _state->waiter)
            (*waiter)();
    }

    std::shared_ptr<State> _state = std::make_shared<State>();
};
