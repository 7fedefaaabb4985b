#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "Pipe.h"

// Counts a copy that did not end by itself (killed by a signal) in the count that LeanCopies shares with
// every copy it leads to; nothing outside PlayInLeanCopies.
void CountFailedCopy();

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
        int status = 0;
        waitpid(pid, &status, 0);
        if (!WIFEXITED(status)) CountFailedCopy();
    }
    close(fds[0]);
    return text;
}
