#pragma once
#include <string>
#include <vector>

// Where an input script's `screenshot` may write. A script is outside input, so its file names are kept to
// PNG files under the working directory, the data directory or a directory the command line names with
// --script-output; a name that leads anywhere else (an absolute path, "..", a symbolic link out) is
// refused. The command line's own --screenshot is not a script's and is not limited.
class ScriptOutput {
public:
    // Only the working directory.
    ScriptOutput() = default;
    // The working directory and these directories (empty entries are skipped).
    explicit ScriptOutput(std::vector<std::string> roots);

    // True when the script may write `file` (relative to the working directory); else says why.
    bool Allows(const std::string& file, std::string& error) const;

private:
    std::vector<std::string> roots_;
};
