#pragma once

// Qt's PDF writer compresses every page through fresh buffers (megabytes
// of them) and frees them again. By default the C library hands that
// memory back to the system after each page and faults it in anew for the
// next, which costs printing a quarter of its time. Called once at the
// start of a program, before any page is made, this keeps freed memory in
// the process for the next page.
void KeepPageBuffersForReuse();
