#include "app/worksheetfilecommands.h"

#include "app/maincommands.h"
#include "app/worksheetregistry.h"
#include "common/safefilewrite.h"
#include "diagnostics/dialogs.h"
#include "diagnostics/trace.h"
#include "files/recentfiles.h"
#include "files/worksheetfile.h"
#include "settings/globals.h"
#include "settings/registrysettings.h"
#include "worksheets/ui/worksheetform.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryFile>
#include <sys/statvfs.h>

namespace {

QString FileFilter()
{
    return QCoreApplication::translate("WorksheetFileCommands", "Tallymoor Worksheet (*.tmy)");
}

// The hourglass for the life of the object.
struct BusyCursor {
    BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QApplication::restoreOverrideCursor(); }
};

QString ChosenPath()
{
    if (OpenFromRecent) {
        OpenFromRecent = false;
        return RecentPath;
    }
    if (OpenFromCommandLine) {
        OpenFromCommandLine = false;
        return GetLongFileName(CommandLinePath);
    }
    FileDialogRequest request;
    request.caption = QCoreApplication::translate("WorksheetFileCommands", "Open");
    request.directory = AppSettings.Folders.MyDocs;
    request.filter = FileFilter();
    const QString path = Dialogs().openFileName(request);
    QApplication::processEvents();   // the area under the dialog repaints
    return path;
}

bool WriteWorksheet(WorksheetForm* form, const QString& path)
{
    QString error;
    if (WriteFileSafely(path, WorksheetFileBytes(form->document()), &error))
        return true;
    // The file that was there is untouched; say why this one was not written.
    ShowMessage(QCoreApplication::translate("WorksheetFileCommands", "The worksheet could not be saved to \"%1\".\n\n%2")
                    .arg(QDir::toNativeSeparators(path), error),
                MsgIcon::Warning);
    return false;
}

// The size of the worksheet's file, written once to a temporary file of
// its own in the target folder and deleted again: what the save will need
// there. -1 when nothing can be written in that folder (the save then says
// why); the bytes' size when the probe ran out of room.
qint64 ProbeSize(WorksheetForm* form, const QString& target)
{
    const QByteArray bytes = WorksheetFileBytes(form->document());
    QTemporaryFile probe(QFileInfo(target).absoluteDir().filePath(QStringLiteral("worksheet-XXXXXX.tmp")));
    if (!probe.open())
        return -1;
    if (probe.write(bytes) != bytes.size() || !probe.flush())
        return bytes.size();
    return probe.size();
}

}  // namespace

QString GetLongFileName(const QString& path)
{
    if (path.isEmpty())
        return path;
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

qint64 DiskFreeSpace(const QString& path)
{
    // The folder that holds the file, or the nearest one that exists.
    QFileInfo info(path);
    QDir folder = info.absoluteDir();
    while (!folder.exists() && !folder.isRoot())
        if (!folder.cdUp())
            break;
    // Asked of the file system itself: the mount table may not show the
    // folder's mount (in a container, say).
    struct statvfs info_;
    if (statvfs(QFile::encodeName(folder.absolutePath()).constData(), &info_) != 0)
        return -1;
    return qint64(info_.f_bavail) * qint64(info_.f_frsize);
}

WorksheetForm* OpenWorksheet()
{
    const QString path = ChosenPath();
    if (path.isEmpty())
        return nullptr;
    BusyCursor busy;
    QString why;
    const std::optional<WorksheetFileRecord> record = ReadWorksheetFile(path, &why);
    if (!record) {
        Trace(QStringLiteral("OpenWorksheet: %1 cannot be opened: %2").arg(path, why));
        ShowMessage(CannotOpenWorksheetText(path));
        return nullptr;
    }
    WorksheetForm* form = LoadNewWorksheet(record->WorksheetType, &*record);
    if (!form) {
        ShowMessage(CannotOpenWorksheetText(path));
        return nullptr;
    }
    form->setCaption(path);
    form->WS.General().strWSPath = path;
    form->markSaved();
    return form;
}

bool SaveWorksheet(WorksheetForm* form)
{
    if (!form)
        return false;
    const QString path = form->WS.General().strWSPath;
    if (path.isEmpty())
        return SaveWorksheetAs(form);
    BusyCursor busy;
    if (!WriteWorksheet(form, path))
        return false;
    form->markSaved();
    AddRecentFile(path);
    return true;
}

bool SaveWorksheetAs(WorksheetForm* form)
{
    if (!form)
        return false;
    FileDialogRequest request;
    request.caption = QCoreApplication::translate("WorksheetFileCommands", "Save As");
    const QString suggested = form->caption() + QStringLiteral(".tmy");
    request.directory = QFileInfo(suggested).isAbsolute()
                            ? suggested
                            : QDir(AppSettings.Folders.MyDocs).filePath(suggested);
    request.filter = FileFilter();
    QString target = Dialogs().saveFileName(request);
    QApplication::processEvents();
    if (target.isEmpty())
        return false;
    if (QFileInfo(target).suffix().isEmpty())
        target += QStringLiteral(".tmy");
    BusyCursor busy;
    const qint64 size = ProbeSize(form, target);
    if (size >= 0 && DiskFreeSpace(target) < size) {
        ShowMessage(QCoreApplication::translate("WorksheetFileCommands", NotEnoughDiskSpaceMessage));
        return false;
    }
    // The file records the path the worksheet had before this save.
    if (!WriteWorksheet(form, target))
        return false;
    form->WS.General().strWSPath = target;
    form->markSaved();
    AddRecentFile(target);
    return true;
}
