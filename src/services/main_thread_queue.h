#pragma once
// Work handed to the main thread: posted from any thread, run by the frame loop's Drain.

#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace services {

class MainThreadQueue {
public:
    // Queues `task` to run at the next Drain. Safe from any thread.
    void Post(std::function<void()> task);
    // Runs, in posting order, every task queued before the call (work posted meanwhile waits for the
    // next Drain); a task that throws is logged as an error and the rest still run. Main thread only.
    // Returns the number of tasks run.
    size_t Drain();
    // Number of tasks waiting for the next Drain.
    size_t PendingCount() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace services
