#pragma once

// A print spooler of the test's own: cupsd with its configuration, spool
// and logs in a temporary folder and a socket there, never the machine's
// spooler. While it exists this process, and the CUPS commands it runs,
// talk to it and to no other. Its queues send jobs to /dev/null.

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class PrivateCupsd {
public:
    PrivateCupsd();
    ~PrivateCupsd();  // stops it and points CUPS back where it was
    PrivateCupsd(const PrivateCupsd&) = delete;
    PrivateCupsd& operator=(const PrivateCupsd&) = delete;

    // Why no private spooler can run here; empty when one can.
    static QString Missing();

    // Starts it and waits until it answers. Queues added before a Stop
    // are there again.
    bool Start();
    void Stop();
    bool Running() const { return mDaemon.state() == QProcess::Running; }

    bool AddQueue(const QString& name);
    bool Reject(const QString& name, const QString& reason);
    // Makes the queue the spooler's default printer, taking the paper
    // media ("iso_a4_210x297mm") unless a job says otherwise.
    bool MakeDefault(const QString& name, const QString& media);
    // The spooler's jobs on the queue, finished ones included, as lpstat
    // names them ("Queue-12").
    QStringList Jobs(const QString& name);

    // What went wrong last, with the spooler's error log.
    QString Error() const;

private:
    bool Run(const QString& program, const QStringList& arguments, QString* output = nullptr);
    QString Path(const QString& name) const { return mFolder.filePath(name); }

    QTemporaryDir mFolder;
    QProcess mDaemon;
    QByteArray mServerBefore;
    bool mHadServer = false;
    QString mError;
};
