/*
 * Collects tasks under a mutex and runs them in batches on the thread that calls Drain.
 */
#include "services/main_thread_queue.h"

#include "engine/log.h"

#include <exception>

namespace services {

void MainThreadQueue::Post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
}

size_t MainThreadQueue::Drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        // Taking the whole list ends the need for the lock before any task runs, so a task may
        // call Post without deadlock.
        batch.swap(tasks_);
    }
    for (auto& task : batch) {
        try {
            task();
        } catch (const std::exception& e) {
            engine::Log::ErrorF("main-thread task failed: {}", e.what());
        } catch (...) {
            engine::Log::Error("main-thread task failed with a non-standard exception");
        }
    }
    return batch.size();
}

size_t MainThreadQueue::PendingCount() const {
    std::lock_guard lock(mutex_);
    return tasks_.size();
}

}  // namespace services
