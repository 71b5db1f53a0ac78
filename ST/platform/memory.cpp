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
    // The software driver's scene takes and frees megabytes in a frame of many small draws
    // (the pointer moving over a menu); given back each time, every page of them is faulted
    // in again on the next frame. The renderer gives them back once such frames stop.
    mallopt(M_TRIM_THRESHOLD, 32 << 20);
#endif
}

void ReturnFreeMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace platform
