#include "ST/platform/memory.h"

#include <cstdlib>   // defines __GLIBC__ on the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

void MapLargeBuffers()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
}

void KeepFreeHeapTop(bool keep)
{
#if defined(__GLIBC__)
    // The C library's own bound, which setting the mapping bound above leaves as it is.
    constexpr int kTrimDefault = 128 << 10;
    mallopt(M_TRIM_THRESHOLD, keep ? 32 << 20 : kTrimDefault);
    if (!keep) malloc_trim(0);
#else
    (void)keep;
#endif
}

void ReturnFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
