#pragma once
#include <cstdint>
#include <optional>
#include <string>

// A text file of the SDK under the persistent data directory: <data dir>/data/<name>.txt. Writes are
// atomic (a temporary file beside it, flushed to disk, then renamed over it), so a process that dies
// mid-write leaves the previous content in place. The persistent data directory is the host's
// (IVantorHost::DataDirectory); when it has none, SDK files are neither read nor written. Files are private to the user (mode 0600): the
// store holds device and account ids.
class VFile {
public:
    explicit VFile(std::string name) : fileName(std::move(name)) {}

    // The persistent data directory, read once on first use; empty when there is none.
    static std::string PersistentDataPath();
    // The file's path; missing directories are created.
    std::string GetFilePath() const;

    // False (and a logged warning) when the file could not be written; the old content then stays.
    bool Save(const std::string& text) const;
    // The whole content; none when the file is missing or unreadable.
    std::optional<std::string> Load() const;
    // The file's size in bytes; none when it is missing.
    std::optional<uintmax_t> Size() const;
    // Renames the file aside (same folder, suffix ".corrupt-<epoch ms>") so a new one can replace it
    // without losing what it held. Returns the new path, or empty when nothing was moved.
    std::string MoveAside() const;

    // Forgets the cached data directory (tests switch directories between runs).
    static void ResetState();

    const std::string fileName;
};
