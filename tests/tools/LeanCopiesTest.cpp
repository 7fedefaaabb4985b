#include <curl/curl.h>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/mman.h>

#include <cstdint>

#include "LeanCopies.h"
#include "Snapshot.h"

namespace {

// What a copy returns does not depend on the libraries left out of the copies: a copy of a copy that
// calls into one of them (curl) dies there, and the whole body runs again with full copies.
TEST(LeanCopiesTest, CopyReachingALibraryLeftOutPlaysAgainWithFullCopies) {
    const std::string version = curl_version();
    const std::string text = PlayInLeanCopies([] { return InCopy([] { return std::string(curl_version()); }); });
    EXPECT_EQ(text, version);
}

// A copy that maps memory where a library left out was (asked for at that address) and then reads the
// library through an old pointer must not read the new memory in its place.
TEST(LeanCopiesTest, StalePointerIntoALibraryLeftOutNeverReadsWhatWasMappedThere) {
    const auto* code = static_cast<const char*>(dlsym(RTLD_DEFAULT, "curl_version"));
    ASSERT_NE(code, nullptr);
    const std::string bytes(code, 16);
    const std::string text = PlayInLeanCopies([code] {
        return InCopy([code] {
            void* page = reinterpret_cast<void*>(reinterpret_cast<uintptr_t>(code) & ~uintptr_t{4095});
            mmap(page, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            return std::string(code, 16);
        });
    });
    EXPECT_EQ(text, bytes);
}

}  // namespace
