#include "LeanCopies.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <sstream>
#include <vector>

#include "Snapshot.h"

namespace {

// Libraries a copy runs: the runtimes (sanitizers included), physics, and those with fork handlers (they
// run in every copy).
constexpr const char* kCopiesNeed[] = {"/libc.so",      "/libm.so",      "/libstdc++.so",  "/libgcc_s.so",
                                       "/ld-linux",     "/libasan.so",   "/libubsan.so",   "/libtsan.so",
                                       "/libbox2d.so",  "/libgnutls.so", "/libp11-kit.so", "/libsystemd.so",
                                       "/libbsd.so"};

bool lean = true;

// In a page every copy shares, made before the first lean copy.
std::atomic<int>* failedCopies = nullptr;

bool SharedLibrary(const std::string& path) {
    const size_t name = path.rfind('/');
    const size_t so = path.find(".so", name == std::string::npos ? 0 : name);
    return !path.empty() && path.front() == '/' && so != std::string::npos &&
           (so + 3 == path.size() || path[so + 3] == '.');
}

// Each library left out is replaced by address space reserved with no access, not just kept from the
// copies: a copy that reaches into one (code, data or a stale pointer) faults at once, and nothing it maps
// later can land at those addresses and be read in the library's place. The reservations merge into a
// few empty mappings, which cost a fork next to nothing, and every copy has the same address layout as a
// full one.
void LeaveLibrariesOut() {
    std::ifstream maps("/proc/self/maps");
    std::vector<std::pair<uintptr_t, uintptr_t>> out;
    for (std::string line; std::getline(maps, line);) {
        std::istringstream in(line);
        std::string range, perms, offset, device, inode, path;
        in >> range >> perms >> offset >> device >> inode >> path;
        if (!SharedLibrary(path)) continue;
        bool needed = false;
        for (const char* lib : kCopiesNeed) needed = needed || path.find(lib) != std::string::npos;
        if (needed) continue;
        uintptr_t from = 0, to = 0;
        if (std::sscanf(range.c_str(), "%lx-%lx", &from, &to) == 2) out.emplace_back(from, to);
    }
    for (const auto& [from, to] : out)
        mmap(reinterpret_cast<void*>(from), to - from, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED | MAP_NORESERVE,
             -1, 0);
}

// Threads of this process (/proc/self/stat, field 20).
int Threads() {
    std::ifstream stat("/proc/self/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const size_t end = text.rfind(')');
    if (end == std::string::npos) return 1;
    std::istringstream fields(text.substr(end + 2));
    std::string field;
    for (int i = 3; i <= 20 && fields >> field; ++i) {
    }
    return std::max(1, std::atoi(field.c_str()));
}

}  // namespace

void CountFailedCopy() {
    if (failedCopies) failedCopies->fetch_add(1);
}

void UseLeanCopies(bool on) { lean = on; }

std::string PlayInLeanCopies(const std::function<std::string()>& body) {
    // A copy gets only the thread that forks it, with every lock the others held at that moment.
    if (const int threads = Threads(); threads > 1)
        std::fprintf(stderr, "solve: %d threads run while copies are made; a copy may hang on a lock of another\n", threads);
    if (!lean) return InCopy(body);
    if (!failedCopies) {
        void* page = mmap(nullptr, sizeof(std::atomic<int>), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (page == MAP_FAILED) return InCopy(body);
        failedCopies = new (page) std::atomic<int>(0);
    }
    failedCopies->store(0);
    const std::string text = InCopy([&] {
        LeaveLibrariesOut();
        return body();
    });
    if (failedCopies->load() == 0) return text;
    std::fprintf(stderr, "solve: %d copies reached a library left out of the copies; playing again with full copies\n",
                 failedCopies->load());
    failedCopies->store(0);
    return InCopy(body);
}
