#pragma once

// How the window program's allocator hands memory back to the system.

// Freed memory up to a few tens of megabytes stays with the process for
// its next use. A worksheet window allocates megabytes (its page image,
// the record of its saved state) and a closed one frees them; handed back
// at once, the next window takes them from the system again, a page
// fault per 4 KB page: on a virtual machine measured at about 10 us each,
// 300 of them took as long as all of the window's painting. Called once
// at start, before the first window.
void KeepFreedMemoryForReuse();
