/*
 * Decides whether a script may write to a given file name. The extension is tested first, then the
 * resolved target is compared with the working directory and with each extra root. Both sides are
 * resolved the same way, so a root that is itself reached through a link still matches.
 */
#include "ScriptOutput.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// The path with every link and ".." resolved as far as it exists, so the check sees where the write lands.
fs::path Real(const fs::path& path) {
    std::error_code ec;
    fs::path real = fs::weakly_canonical(path, ec);
    return ec ? path.lexically_normal() : real;
}

// Compares whole path components, so "/data2/a.png" is not inside "/data", though a plain text
// prefix would match.
bool Inside(const fs::path& path, const fs::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) continue;  // a trailing separator
        if (p == path.end() || *p != *r) return false;
    }
    return true;
}

bool IsPng(const fs::path& path) {
    std::string extension = path.extension().string();
    // Lower-casing lets ".PNG" pass; the unsigned char matters because tolower is undefined for
    // negative values.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".png";
}
}  // namespace

ScriptOutput::ScriptOutput(std::vector<std::string> roots) : roots_(std::move(roots)) {
    // An empty root would only resolve to the working directory, which Allows tests anyway.
    std::erase_if(roots_, [](const std::string& root) { return root.empty(); });
}

bool ScriptOutput::Allows(const std::string& file, std::string& error) const {
    if (file.empty() || !IsPng(file)) {
        error = "a script writes only .png files";
        return false;
    }
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    const fs::path target = Real(cwd / file);  // an absolute file replaces cwd
    if (Inside(target, Real(cwd))) return true;
    for (const std::string& root : roots_)
        if (Inside(target, Real(cwd / root))) return true;
    error = "outside the working directory and the data directory (--script-output DIR allows another)";
    return false;
}
