#pragma once

// How the programs' allocator hands memory back to the system.

// Freed memory up to a few tens of megabytes stays with the process for
// its next use. Qt's PDF writer compresses every page through fresh
// buffers (about 16 MB of them) and a worksheet window keeps an image of
// its page (megabytes at twice the pixels); handed back as soon as they
// are freed, the next page or window takes them from the system again, a
// page fault per 4 KB, which on a virtual machine costs printing a
// quarter of its time. Called once at start, before any page or window.
void KeepFreedMemoryForReuse();
