#pragma once

// An output file that appears under its name only once it is complete.
//
// The bytes go to a temporary file beside the target (so that putting it
// in place is a rename within one folder). Finish writes out what is still
// buffered, syncs it to the disk and closes it, and fails when any of that
// failed: a full disk is found there, before anything is replaced. Commit
// then renames it over the target. A job of several files finishes every
// one of them first and hands them to CommitAll, which puts all of them in
// place or, when one cannot be, none: what was there before stays.
//
// Only a regular file (or a link to one) is ever replaced: a folder, a
// device, a pipe or a socket at the target is refused before anything is
// made beside it.

#include <QIODevice>
#include <QList>
#include <QString>

class StagedFile : public QIODevice {
public:
    // failAfterBytes (tests): this file's disk is "full" after that many bytes.
    explicit StagedFile(const QString& target, qint64 failAfterBytes = -1);
    ~StagedFile() override;  // removes a temporary file that was not committed
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    const QString& target() const { return mTarget; }

    // Checks the target and makes the temporary file; false, with the
    // reason, when the target may not be written.
    bool Begin(QString* error);
    // Everything written is on the disk: false, with the reason, when any
    // byte could not be written. The file is closed either way.
    bool Finish(QString* error);
    // Puts the finished file in place of the target.
    bool Commit(QString* error);
    // Removes the temporary file; the target stays as it was.
    void Discard();

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 length) override;

private:
    friend bool CommitAll(const QList<StagedFile*>&, QString*, QString*);
    bool writeOut(const char* data, qint64 length);
    void fail(int number);

    QString mTarget;
    QString mWrittenTarget;  // the target with a link to a regular file followed
    QString mTemporary;
    qint64 mBudget;
    int mFd = -1;
    int mError = 0;          // the first write error (an errno value)
    bool mFinished = false;
    QByteArray mBuffer;
};

// Commits every file, all or none: when one cannot be put in place, the
// files already put in place go back to what was there before them (none,
// or the old file). Each file must have finished. failedTarget names the
// file that could not be put in place.
bool CommitAll(const QList<StagedFile*>& files, QString* error, QString* failedTarget = nullptr);

// Why target may not be written over, or empty when it may: it does not
// exist yet (in a folder that does), or is a regular file or a link to one.
QString OutputTargetProblem(const QString& target);

// True when a and b name the same file: the same absolute path, the same
// path once links are followed, or one file under two names (hard links).
bool SameFile(const QString& a, const QString& b);

// A reason for an errno value, in words a user understands.
QString WriteFailureReason(int number);

// Removes every temporary file not yet committed. Safe in a signal
// handler: only unlink() is called.
void RemoveStagedFilesNow();

// Tests: every staged file together may take diskBytes more bytes before
// the "disk is full" (-1: no limit); the failingCommit-th rename from now
// fails (0: none).
void SetStagedWriteFaultsForTesting(qint64 diskBytes, int failingCommit = 0);
