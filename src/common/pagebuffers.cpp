#include "common/pagebuffers.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void KeepPageBuffersForReuse()
{
#ifdef __GLIBC__
    // The writer's largest buffers (about 16 MB a page) stay below the
    // mapping threshold, so they come from the heap, and the heap is
    // trimmed only when far more than that lies free at its top.
    mallopt(M_MMAP_THRESHOLD, 32 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 64 * 1024 * 1024);
#endif
}
