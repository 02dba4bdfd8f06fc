#pragma once

// Opens a worksheet file in a new window: the path handed over by the
// command line or a second start (OpenFromCommandLine, CommandLinePath),
// a recently used entry (OpenFromRecent, RecentPath), or one the user
// chooses.
void OpenWorksheet();
