#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "Pipe.h"

// Runs body in a forked copy of this process and returns what it wrote to the pipe: the copy plays on
// from this exact state and the original is untouched, a snapshot that costs one fork.
template <class Body>
std::string InCopy(Body body) {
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
