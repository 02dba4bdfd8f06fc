#include "app/memoryreuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    // Blocks below 16 MB come from the heap (a window's page image at
    // twice the pixels is several megabytes), and up to 32 MB free at its
    // top stays there. glibc raises its own limits only after a block of
    // each size has gone back to the system once, and trims the heap's top
    // at every lower peak.
    mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 32 * 1024 * 1024);
#endif
}
