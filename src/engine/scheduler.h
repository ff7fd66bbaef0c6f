#pragma once
// Delayed named calls and routines of components, run by the world once per frame.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "engine/routine.h"

namespace engine {

class Component;
struct Time;

class Scheduler {
public:
    ~Scheduler();

    void Invoke(Component& host, std::string name, double due, double repeatEvery, std::function<void()> fn);
    void CancelInvoke(const Component& host);
    void CancelInvoke(const Component& host, std::string_view name);
    bool IsInvoking(const Component& host, std::string_view name) const;

    RoutineHandle Start(Component& host, Routine routine, World& world);
    void Stop(RoutineHandle handle);
    void StopAll(const Component& host);
    int RoutineCount(const Component& host) const;

    // Slack for comparing due times with a clock built from summed frame steps.
    static constexpr double kEpsilon = 1e-5;

    // Runs the calls that are due and resumes the routines whose wait is over.
    void Run(const Time& time);

private:
    struct PendingInvoke {
        uint64_t seq;
        Ref<Component> host;
        const Component* hostKey;
        std::string name;
        double due;
        double repeatEvery;  // < 0: once
        std::function<void()> fn;
        bool cancelled = false;
    };
    struct RunningRoutine {
        RoutineHandle id;
        Ref<Component> host;
        const Component* hostKey;
        Routine::Handle handle;
        long startedFrame;
    };
    // Resumes one step; false when the routine has finished.
    static bool Resume(Routine::Handle handle);
    static bool IsDue(const RoutineWait& wait, const Time& time);
    // Ends a routine; the one taking its step now is only marked, and ended once the step is over.
    void End(RunningRoutine& r);

    std::vector<PendingInvoke> invokes_;
    std::vector<RunningRoutine> routines_;
    uint64_t nextSeq_ = 1;
    RoutineHandle nextRoutine_ = 1;
    RoutineHandle stepping_ = 0;  // the routine taking its step now, 0 for none
    bool steppingEnded_ = false;  // it was stopped during its own step
};

}  // namespace engine
