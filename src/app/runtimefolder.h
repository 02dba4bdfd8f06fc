#pragma once

// Where the single-instance socket and its lock live, and who is at the
// other end of a local socket.
//
// Both live in a folder that only this user can enter, so that no other
// account can put a file, a listener or a lock in their place:
//   1. $XDG_RUNTIME_DIR, when it is such a folder (the usual case);
//   2. otherwise "tallymoor-<uid>" in the temporary folder, created 0700;
//   3. if another account has taken that name, "tallymoor-<uid>-<host>"
//      in the user's cache folder, created the same way.
// A folder is accepted only when it is a real directory (not a symbolic
// link), owned by the user and closed to group and others.

#include <QString>

#include <optional>

#include <sys/types.h>

namespace RuntimeFolder {

// The first acceptable folder of the list above, created when needed.
// Empty, with error telling why, when none is.
QString Find(QString* error);

// base + "/tallymoor-<uid>" (+ suffix), created with mode 0700 when
// missing; a socket of ours left at that name by an older version is
// replaced. Empty, with error, when the result is not a private folder of uid.
QString PrivateFolderIn(const QString& base, uid_t uid, const QString& suffix, QString* error);

// True when path is a directory, not a symbolic link, owned by uid and
// without any permission for group or others.
bool IsPrivateFolder(const QString& path, uid_t uid, QString* error);

// The user id of the process at the other end of a connected local
// socket (SO_PEERCRED); no value when it cannot be read.
std::optional<uid_t> PeerUid(qintptr socketDescriptor);

}  // namespace RuntimeFolder
