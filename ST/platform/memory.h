// How the process takes memory from the system.
#pragma once

namespace platform {

// Buffers of a megabyte and more (pictures, masks, the software renderer's textures and
// scenes) are mapped from the system each time and go back to it when freed. By default the
// C library raises that bound to the size of the largest such buffer freed so far and from
// then on keeps them in its heap, where freed ones stay counted to the process.
void MapLargeBuffers();

// While keep is set, the heaps keep free space at their top (up to 32 MB) instead of handing it
// back at once: the software driver takes and frees megabytes in every frame of many small
// draws (the pointer moving over a menu), and each page handed back is faulted in again on
// the next frame. Setting it back hands the free space back.
void KeepFreeHeapTop(bool keep);

// Hands the free pages inside the C library's heaps (every thread's) back to the system: after
// a lot was freed at once, in the middle of what is still in use.
void ReturnFreeMemory();

} // namespace platform
