// Frame-driven tasks: coroutines that start when they are awaited or handed to a TaskGroup, and die with that group.
//
// Take a task's arguments by value, and never make a capturing lambda a coroutine: both outlive the call. Give an
// aggregate a name before passing it inside a co_await expression, or GCC 12 destroys it twice.
#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace detail {

struct RunningTask;

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> task) const noexcept
        {
            return task.promise().caller;
        }
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    ReturnToCaller final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    std::weak_ptr<RunningTask> root;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct Promise : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return std::move(*result); }

    std::optional<T> result;
};

template <>
struct Promise<void> : PromiseBase {
    void return_void() { }
    void TakeResult() { }
};

} // namespace detail

template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::Promise<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept
        : _frame(std::exchange(other._frame, {}))
    {
    }

    ~Task()
    {
        if (_frame)
            _frame.destroy();
    }

    bool await_ready() const noexcept { return false; }

    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller)
    {
        _frame.promise().root = caller.promise().root;
        _frame.promise().caller = caller;
        return _frame;
    }

    T await_resume()
    {
        if (_frame.promise().error)
            std::rethrow_exception(_frame.promise().error);
        return _frame.promise().TakeResult();
    }

private:
    friend class TaskGroup;

    explicit Task(std::coroutine_handle<promise_type> frame)
        : _frame(frame)
    {
    }

    std::coroutine_handle<promise_type> _frame;
};

// Continues a suspended task, unless it has been stopped meanwhile. Awaitables hand it to whatever they wait for.
class Resumer {
public:
    template <class Promise>
    explicit Resumer(std::coroutine_handle<Promise> task)
        : _root(task.promise().root)
        , _task(task)
    {
    }

    void operator()() const
    {
        // The lock lets a task that stops itself run on to its next wait.
        if (const auto alive = _root.lock())
            _task.resume();
    }

private:
    std::weak_ptr<detail::RunningTask> _root;
    std::coroutine_handle<> _task;
};

// Owns running tasks. An error that escapes one is logged.
class TaskGroup {
public:
    // Runs the task up to its first wait.
    void Start(Task<> task);
    void StopAll();

private:
    std::vector<std::shared_ptr<detail::RunningTask>> _tasks;
};
