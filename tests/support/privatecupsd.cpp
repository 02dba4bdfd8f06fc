/*
 * Runs a cupsd of its own from a temporary folder: the constructor writes both configuration files
 * and points CUPS_SERVER at a socket there, Start launches the daemon and polls lpstat until it
 * answers, and the queue methods run the CUPS tools against that socket. Each failure of Run
 * leaves a message in mError, which Error joins with the daemon's error log.
 */
#include "support/privatecupsd.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <cups/cups.h>

namespace {

// Searches only /usr/sbin and /sbin, not PATH.
QString Cupsd()
{
    return QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                          {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
}

QString Tool(const QString& name)
{
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin")}) : found;
}

bool Write(const QString& path, const QString& text)
{
    QFile file(path);
    // True only when the file opened and every encoded byte was written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(text.toUtf8()) == text.toUtf8().size();
}

}  // namespace

PrivateCupsd::PrivateCupsd()
{
    // Both are kept so that the destructor can tell an unset variable from an empty one.
    mHadServer = qEnvironmentVariableIsSet("CUPS_SERVER");
    mServerBefore = qgetenv("CUPS_SERVER");
    // Filters run as another user when cupsd runs as root: they must reach
    // the spool inside.
    QFile::setPermissions(mFolder.path(), QFile::permissions(mFolder.path()) | QFile::ReadGroup |
                                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    const QDir root(mFolder.path());
    for (const char* folder : {"conf", "spool", "tmp", "cache", "state", "log"})
        root.mkpath(QString::fromLatin1(folder));
    const QString socket = Path(QStringLiteral("cups.sock"));
    // Listens only on the socket in the folder, with browsing off and no authentication, and lets
    // every request through.
    Write(Path(QStringLiteral("conf/cupsd.conf")),
          QStringLiteral("Listen %1\n"
                         "Browsing Off\n"
                         "LogLevel warn\n"
                         "DefaultAuthType None\n"
                         "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                         "<Policy default>\n"
                         "  JobPrivateAccess default\n  JobPrivateValues default\n"
                         "  SubscriptionPrivateAccess default\n  SubscriptionPrivateValues default\n"
                         "  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                         "</Policy>\n")
              .arg(socket));
    // Puts the server root, spool, temporary, cache and state folders and all three logs inside
    // the temporary folder; FileDevice Yes lets queues use file: URIs such as the /dev/null of
    // AddQueue.
    Write(Path(QStringLiteral("conf/cups-files.conf")),
          QStringLiteral("ServerRoot %1\nRequestRoot %2\nTempDir %3\nCacheDir %4\nStateDir %5\n"
                         "ErrorLog %6\nAccessLog %7\nPageLog %8\nFileDevice Yes\n")
              .arg(Path(QStringLiteral("conf")), Path(QStringLiteral("spool")), Path(QStringLiteral("tmp")),
                   Path(QStringLiteral("cache")), Path(QStringLiteral("state")),
                   Path(QStringLiteral("log/error_log")), Path(QStringLiteral("log/access_log")),
                   Path(QStringLiteral("log/page_log"))));
    // This process reads the variable again at its next request.
    qputenv("CUPS_SERVER", socket.toUtf8());
    // A null server makes the CUPS library drop the server it chose, so its next request reads
    // CUPS_SERVER again.
    cupsSetServer(nullptr);
}

PrivateCupsd::~PrivateCupsd()
{
    Stop();
    if (mHadServer)
        qputenv("CUPS_SERVER", mServerBefore);
    else
        qunsetenv("CUPS_SERVER");
    cupsSetServer(nullptr);
}

QString PrivateCupsd::Missing()
{
    if (Cupsd().isEmpty())
        return QStringLiteral("cupsd is not installed (Debian package cups-daemon)");
    for (const char* tool : {"lpadmin", "lpstat", "cupsreject"})
        if (Tool(QString::fromLatin1(tool)).isEmpty())
            return QStringLiteral("%1 is not installed (Debian package cups-client)").arg(QLatin1String(tool));
    return QString();
}

bool PrivateCupsd::Start()
{
    if (Running())
        return true;
    mDaemon.setProcessChannelMode(QProcess::MergedChannels);
    // -f keeps cupsd in the foreground so that QProcess owns it and Stop can end it; -c and -s
    // name the two files the constructor wrote.
    mDaemon.start(Cupsd(), {QStringLiteral("-f"), QStringLiteral("-c"), Path(QStringLiteral("conf/cupsd.conf")),
                            QStringLiteral("-s"), Path(QStringLiteral("conf/cups-files.conf"))});
    if (!mDaemon.waitForStarted(10000)) {
        mError = QStringLiteral("cupsd did not start: %1").arg(mDaemon.errorString());
        return false;
    }
    // The daemon can be up before it accepts requests, so lpstat -r is polled every 100 ms for up
    // to 20 seconds, stopping early if cupsd exits.
    const QDeadlineTimer deadline(20000);
    QString status;
    while (!deadline.hasExpired() && Running()) {
        if (Run(Tool(QStringLiteral("lpstat")), {QStringLiteral("-r")}, &status) &&
            status.contains(QLatin1String("is running")))
            return true;
        QThread::msleep(100);
    }
    mError = QStringLiteral("cupsd did not answer: %1").arg(QString::fromLocal8Bit(mDaemon.readAll()));
    Stop();
    return false;
}

void PrivateCupsd::Stop()
{
    // Does nothing when the daemon is not running, so the destructor may call it after a failed or
    // repeated Stop.
    if (mDaemon.state() == QProcess::NotRunning)
        return;
    // SIGTERM first with 10 seconds to finish, then SIGKILL with 5 more.
    mDaemon.terminate();
    if (!mDaemon.waitForFinished(10000)) {
        mDaemon.kill();
        mDaemon.waitForFinished(5000);
    }
    // The next request of this process connects anew.
    cupsSetServer(nullptr);
}

bool PrivateCupsd::AddQueue(const QString& name)
{
    // -E enables the queue and makes it accept jobs; file:/dev/null discards what they print.
    return Run(Tool(QStringLiteral("lpadmin")),
               {QStringLiteral("-p"), name, QStringLiteral("-v"), QStringLiteral("file:/dev/null"), QStringLiteral("-E")});
}

bool PrivateCupsd::Reject(const QString& name, const QString& reason)
{
    return Run(Tool(QStringLiteral("cupsreject")), {QStringLiteral("-r"), reason, name});
}

bool PrivateCupsd::MakeDefault(const QString& name, const QString& media)
{
    // Sets the queue's default media first, then makes it the server default; the second step runs
    // only if the first succeeded.
    return Run(Tool(QStringLiteral("lpadmin")),
               {QStringLiteral("-p"), name, QStringLiteral("-o"), QStringLiteral("media-default=") + media}) &&
           Run(Tool(QStringLiteral("lpadmin")), {QStringLiteral("-d"), name});
}

QStringList PrivateCupsd::Jobs(const QString& name)
{
    QString listing;
    // -W all lists completed jobs too; on failure the list is empty, just as for a queue with no
    // jobs.
    if (!Run(Tool(QStringLiteral("lpstat")), {QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o"), name},
             &listing))
        return {};
    QStringList jobs;
    for (const QString& line : listing.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        jobs << line.section(QLatin1Char(' '), 0, 0);
    return jobs;
}

QString PrivateCupsd::Error() const
{
    QFile log(Path(QStringLiteral("log/error_log")));
    const QString logText = log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    return mError + QStringLiteral("\nerror_log:\n") + logText;
}

bool PrivateCupsd::Run(const QString& program, const QStringList& arguments, QString* output)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("CUPS_SERVER"), Path(QStringLiteral("cups.sock")));
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    // Waits at most 20 seconds; the output is kept even when the tool fails, so mError can include
    // it.
    const bool finished = process.waitForFinished(20000);
    const QString text = QString::fromLocal8Bit(process.readAll());
    if (output)
        *output = text;
    // A timeout, a crash or a nonzero exit code all count as failure, and mError records the
    // command line with its output.
    if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        mError = QStringLiteral("%1 %2: %3").arg(program, arguments.join(QLatin1Char(' ')), text);
        return false;
    }
    return true;
}
