/*
 * Maps a name to a text file below the host's data directory and reads, writes, measures or
 * renames it. These operations give up when PersistentDataPath is empty and otherwise build the
 * path with GetFilePath. Save and MoveAside share one WriteMutex across all VFile objects, while
 * Load and Size take no write lock and rely on Save replacing the file whole.
 */
#include "sdk/core/VFile.h"

#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>

#include "platform/DataFile.h"
#include "platform/Log.h"
#include "sdk/core/SdkCoreState.h"
#include "sdk/core/VTime.h"
#include "sdk/core/VantorMain.h"

namespace fs = std::filesystem;

namespace {
std::mutex& PathMutex() {
    static std::mutex m;
    return m;
}
std::optional<std::string>& CachedPath() {
    static std::optional<std::string> path;
    return path;
}
// One writer at a time: the store is written from the main thread on a stop and may be written by a
// worker at the same moment.
std::mutex& WriteMutex() {
    static std::mutex m;
    return m;
}
}  // namespace

std::string VFile::PersistentDataPath() {
    SdkCoreState::Touch();
    // An empty answer is cached too, so the host is not asked again until ResetState.
    std::lock_guard guard(PathMutex());
    // The host names it (the game: the directory of its stored settings, --data-dir).
    if (!CachedPath()) CachedPath() = VantorMain::Host()->DataDirectory();
    return *CachedPath();
}

void VFile::ResetState() {
    std::lock_guard guard(PathMutex());
    CachedPath().reset();
}

std::string VFile::GetFilePath() const {
    fs::path path = fs::path(PersistentDataPath()) / "data" / fileName;
    // "store" becomes "store.txt" and "a.b" becomes "a.b.txt", while "a.txt" stays as it is.
    if (path.extension() != ".txt") path += ".txt";
    // A failure to create the directory is dropped here and surfaces when the file is opened or
    // written.
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    return path.string();
}

bool VFile::Save(const std::string& text) const {
    // Without this check the path would be the relative "data/...", resolved against the working
    // directory.
    if (PersistentDataPath().empty()) return false;
    // GetFilePath takes PathMutex inside this lock; code that took the two in the opposite order
    // could deadlock.
    std::lock_guard guard(WriteMutex());
    std::string error;
    if (!DataFile::WriteAtomically(GetFilePath(), text, &error, 0600)) {
        Log::Warning("SDK file not written: " + error);
        return false;
    }
    return true;
}

std::optional<std::string> VFile::Load() const {
    if (PersistentDataPath().empty()) return std::nullopt;
    std::ifstream in(GetFilePath(), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    // An empty file passes this test and yields an empty string, which callers can tell from
    // nullopt.
    if (in.bad()) return std::nullopt;
    return text.str();
}

std::optional<uintmax_t> VFile::Size() const {
    if (PersistentDataPath().empty()) return std::nullopt;
    std::error_code ec;
    const uintmax_t size = fs::file_size(GetFilePath(), ec);
    if (ec) return std::nullopt;
    return size;
}

std::string VFile::MoveAside() const {
    if (PersistentDataPath().empty()) return {};
    // The same lock as in Save keeps the rename out of the middle of a write.
    std::lock_guard guard(WriteMutex());
    const std::string path = GetFilePath();
    const std::string aside = path + ".corrupt-" + std::to_string(VTime::CurrentTimeMillis());
    if (::rename(path.c_str(), aside.c_str()) != 0) return {};
    return aside;
}
