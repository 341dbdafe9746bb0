// Runs a task from a test.
#pragma once

#include "driver/OffScreen.h"
#include "engine/time/Task.h"

// A task under way. Destroying this stops it.
template <class T>
class Awaited {
public:
    explicit Awaited(Task<T> task) { _tasks.Start(Keep(std::move(task))); }

    bool IsDone() const { return _result.has_value(); }

    // Runs the network, with the clock standing still, until the task has ended.
    T Result()
    {
        if (!OffScreen::ServeUntil([this] { return IsDone(); }))
            throw std::runtime_error("The task did not end.");
        return *_result;
    }

private:
    Task<> Keep(Task<T> task) { _result.emplace(co_await task); }

    std::optional<T> _result;
    TaskGroup _tasks;
};

template <class T>
T Await(Task<T> task)
{
    return Awaited(std::move(task)).Result();
}

inline void Await(Task<> task)
{
    Await([](Task<> awaited) -> Task<bool> {
        co_await awaited;
        co_return true;
    }(std::move(task)));
}
