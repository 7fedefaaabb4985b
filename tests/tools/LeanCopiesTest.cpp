#include <curl/curl.h>
#include <gtest/gtest.h>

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

}  // namespace
