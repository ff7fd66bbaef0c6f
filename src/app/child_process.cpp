/*
 * Spawns a batch of programs and collects their exits in whatever order they end. RunAll fills the
 * free slots through Start, then blocks in waitpid until a child ends, using a table from pid to
 * entry to store each exit code.
 */
#include "app/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

#include "engine/log.h"

extern char** environ;

namespace app {
namespace {

// Starts one child; its pid, or -1 with the reason logged.
pid_t Start(const ChildRun& run) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, run.output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Comes after the open of standard output, so both streams share one file and one write
    // position.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    std::vector<char*> argv;
    for (const auto& a : run.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // Returns the error number itself instead of setting errno, and does no PATH search.
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed) {
        engine::Log::ErrorF("Cannot start {}: {}", run.args.front(), std::strerror(failed));
        return -1;
    }
    return pid;
}

}  // namespace

void RunAll(std::vector<ChildRun>& runs, unsigned jobs) {
    jobs = std::max(jobs, 1u);
    std::map<pid_t, ChildRun*> running;
    size_t next = 0;
    while (next < runs.size() || !running.empty()) {
        while (next < runs.size() && running.size() < jobs) {
            ChildRun& run = runs[next++];
            const pid_t pid = Start(run);
            // A failed start takes no slot and leaves exitCode untouched. The stored pointer needs
            // `runs` to keep its size until the end.
            if (pid > 0) running[pid] = &run;
        }
        if (running.empty()) continue;
        int status = 0;
        const pid_t done = waitpid(-1, &status, 0);
        if (done < 0) {
            if (errno == EINTR) continue;
            break;
        }
        const auto it = running.find(done);
        // waitpid(-1) reaps any child of this process, so a pid not in the table is passed over.
        if (it == running.end()) continue;
        it->second->exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        running.erase(it);
    }
}

std::filesystem::path OwnExecutable() {
    std::error_code ec;
    auto self = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::path() : self;
}

}  // namespace app
