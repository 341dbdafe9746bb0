#include "engine/time/Task.h"

#include "engine/Log.h"

struct detail::RunningTask {
    Task<> task;
};

namespace {

Task<> LogErrorsOf(Task<> task)
{
    try {
        co_await task;
    } catch (const std::exception& error) {
        LogUnhandled(error);
    }
}

} // namespace

void TaskGroup::Start(Task<> task)
{
    std::erase_if(_tasks, [](const auto& running) { return running->task._frame.done(); });

    const auto running = std::make_shared<detail::RunningTask>(LogErrorsOf(std::move(task)));
    running->task._frame.promise().root = running;
    _tasks.push_back(running);
    running->task._frame.resume();
}

void TaskGroup::StopAll()
{
    // Destroying a task runs its destructors, which must find the group in order.
    const auto stopped = std::exchange(_tasks, {});
}
