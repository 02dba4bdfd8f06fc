#include "common/memoryreuse.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void KeepFreedMemoryForReuse()
{
#ifdef __GLIBC__
    // Blocks below 32 MB come from the heap, and up to 64 MB free at its
    // top stays there: the PDF writer's two buffers of a page lie there
    // together. (glibc would raise its own limits only after a block of
    // each size had gone back to the system once, and trims the heap's top
    // at every lower peak.)
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
