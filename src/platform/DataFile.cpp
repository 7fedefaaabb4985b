/*
 * Reads whole files, replaces them through a temporary sibling and a rename, and appends single
 * lines, reporting failures as a path plus the system's error text. Both ways of writing first
 * create the parent folders, then push the text through one shared loop on a raw descriptor.
 * Nothing is kept between calls.
 */
#include "platform/DataFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {
void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

// Loops because write may take only part of the text: if 4096 of 10000 bytes go out, the next pass
// continues at offset 4096. On false, errno still holds the cause for the caller's message.
bool WriteAll(int fd, const std::string& text) {
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            // A signal came before anything was written, so the same range is tried again.
            if (errno == EINTR) continue;
            return false;
        }
        written += static_cast<size_t>(n);
    }
    return true;
}

// The error code is dropped on purpose: if the folder could not be made, the caller's open fails
// and reports it.
void MakeParent(const std::string& path) {
    std::error_code ec;
    const fs::path parent = fs::path(path).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
}
}  // namespace

std::optional<std::string> DataFile::Read(const std::string& path, std::string* error) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        SetError(error, path + ": " + std::strerror(errno));
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool DataFile::WriteAtomically(const std::string& path, const std::string& text, std::string* error, int mode) {
    MakeParent(path);
    // Kept in the target's own folder, so the rename stays within one file system.
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode);
    if (fd < 0) {
        SetError(error, temp + ": " + std::strerror(errno));
        return false;
    }
    // The data must be on disk before the rename, or a crash could leave the new name on
    // incomplete contents.
    if (!WriteAll(fd, text) || ::fsync(fd) != 0) {
        // The message is built before close and unlink, which may overwrite errno.
        SetError(error, temp + ": " + std::strerror(errno));
        ::close(fd);
        ::unlink(temp.c_str());
        return false;
    }
    if (::close(fd) != 0 || ::rename(temp.c_str(), path.c_str()) != 0) {
        SetError(error, path + ": " + std::strerror(errno));
        ::unlink(temp.c_str());
        return false;
    }
    // The rename itself is only durable once the folder's entry is on disk.
    const std::string dir = fs::path(path).parent_path().string();
    const int dirFd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

bool DataFile::AppendLine(const std::string& path, const std::string& line, std::string* error) {
    MakeParent(path);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (fd < 0) {
        SetError(error, path + ": " + std::strerror(errno));
        return false;
    }
    // One write per line, so a line is never interleaved with another writer's.
    const bool ok = WriteAll(fd, line + "\n");
    if (!ok) SetError(error, path + ": " + std::strerror(errno));
    ::close(fd);
    return ok;
}

std::string DataFile::In(const std::string& dir, const std::string& name) {
    return dir.empty() ? std::string() : (fs::path(dir) / name).string();
}
