#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "ST/platform/memory.h"
#include "support/process_memory.h"

using testsupport::PrivateDirtyKb;

// A large buffer freed early (a decoded picture, say) must not make later ones of a few
// megabytes stay in the heap once freed, between small blocks that live on.
TEST(Memory, LargeBuffersGoBackWhenFreed)
{
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the sanitizer's allocator keeps its own heap";
#endif
    if (PrivateDirtyKb() < 0) GTEST_SKIP() << "no /proc/self/smaps_rollup";
    platform::MapLargeBuffers();
    void* first = std::malloc(24 << 20);
    ASSERT_NE(first, nullptr);
    std::memset(first, 1, 24 << 20);
    std::free(first);

    const long before = PrivateDirtyKb();
    std::vector<void*> big, small;
    for (int i = 0; i < 8; ++i) {
        void* b = std::malloc(2 << 20);
        ASSERT_NE(b, nullptr);
        std::memset(b, 0x5A, 2 << 20);
        big.push_back(b);
        small.push_back(std::malloc(64));
    }
    const long held = PrivateDirtyKb();
    for (void* b : big) std::free(b);
    const long after = PrivateDirtyKb();
    for (void* s : small) std::free(s);
    EXPECT_GT(held, before + 12 * 1024);
    EXPECT_LT(after, before + 4 * 1024) << "held " << held << " kB";
}
