#pragma once
#include <optional>
#include <string>

// Whole-file reads and writes under the persistent data directory, for the local stand-ins of outside
// services. Writes replace the file atomically (temporary file, flush, rename); appends add one line.
class DataFile {
public:
    // The text of the file; empty when it does not exist. Other read failures set error.
    static std::optional<std::string> Read(const std::string& path, std::string* error = nullptr);
    // Temporary file, flush to disk, rename over the old file, sync the folder: after a crash the file
    // holds either the old text or the new one. Made with `mode` when it is new.
    static bool WriteAtomically(const std::string& path, const std::string& text, std::string* error = nullptr,
                                int mode = 0600);
    static bool AppendLine(const std::string& path, const std::string& line, std::string* error = nullptr);
    // dir + "/" + name; empty when dir is empty (a service kept in memory).
    static std::string In(const std::string& dir, const std::string& name);
};
