#pragma once
#include <unistd.h>

#include <string>

// Whole-message transfer over a pipe between a forked worker and its parent.
inline void WriteAll(int fd, const std::string& text) {
    for (size_t off = 0; off < text.size();) {
        const ssize_t n = write(fd, text.data() + off, text.size() - off);
        if (n <= 0) break;
        off += static_cast<size_t>(n);
    }
}

// Reads until the writer closes its end.
inline std::string ReadAll(int fd) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) text.append(buf, static_cast<size_t>(n));
    return text;
}
