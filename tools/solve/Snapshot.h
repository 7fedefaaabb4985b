#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "Pipe.h"
#include "sdk/core/VWorkerPool.h"

// Runs body in a forked copy of this process and returns what it wrote to the pipe: the copy plays on
// from this exact state and the original is untouched, a snapshot that costs one fork.
// The SDK's worker threads are ended first (the next work it posts starts them again): a fork copies only
// the calling thread, and a copy that posted to a pool whose idle thread it does not have waited forever on
// the pool's condition variable.
template <class Body>
std::string InCopy(Body body) {
    VWorkerPool::Shared().Shutdown();
    int fds[2];
    if (pipe(fds) != 0) return {};
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        WriteAll(fds[1], body());
        _exit(0);
    }
    close(fds[1]);
    std::string text;
    if (pid > 0) {
        text = ReadAll(fds[0]);
        waitpid(pid, nullptr, 0);
    }
    close(fds[0]);
    return text;
}
