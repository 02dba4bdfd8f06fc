// Files that are not what they claim to be: pipes, sockets, folders and
// links where a worksheet, a picture, a list or the settings file should
// be, and worksheet files that decode but make no sense. None of them may
// block the program, be written over, or open as a worksheet.

#include "files/worksheetfile.h"
#include "files/worksheetfilecodec.h"
#include "files/worksheetfilemapping.h"
#include "files/worksheetfilesense.h"
#include "headerfooter/riddles.h"
#include "page/pageelement.h"
#include "page/pictures/picture.h"
#include "printing/classset.h"
#include "settings/store.h"
#include "support/scripteddialogs.h"
#include "support/tempstore.h"
#include "worksheets/quickfacts/quickfactsdocument.h"
#include "worksheets/worksheettypes.h"

#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Makes a special file of kind at path: "fifo", "socket", "folder", or
// "link to fifo" (the pipe beside it). Returns the socket to close, or -1.
int MakeSpecial(const QString& kind, const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    // Each kind returns -1 when it is made and there is nothing to close, and -2 when making it
    // fails; callers treat only -2 as failure.
    if (kind == QLatin1String("fifo"))
        return ::mkfifo(name.constData(), 0600) == 0 ? -1 : -2;
    // The pipe is made at path + ".pipe" and a symbolic link to it is put at path. The tests build
    // the same ".pipe" name when they need the pipe itself.
    if (kind == QLatin1String("link to fifo")) {
        const QString pipe = path + QStringLiteral(".pipe");
        if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0 || !QFile::link(pipe, path))
            return -2;
        return -1;
    }
    if (kind == QLatin1String("folder"))
        return QDir().mkdir(path) ? -1 : -2;
    // Binding a Unix socket to a path leaves a socket file there. The descriptor is returned open
    // so the caller can close it when the test ends.
    if (kind == QLatin1String("socket")) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // sun_path needs room for the name plus a terminating zero. The zero comes from the
        // zero-initialised address, so a name as long as sun_path or longer is refused.
        if (size_t(name.size()) >= sizeof address.sun_path)
            return -2;
        std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
        return ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 ? fd : -2;
    }
    // Any kind not named above is a failure.
    return -2;
}

// Runs read; when it is still busy after two seconds, a writer opens the
// pipe at fifo to set a reader blocked in open() free. True when read had
// to be set free.
bool BlockedOn(const QString& fifo, const std::function<void()>& read)
{
    // done is set once read returns; freed records that a writer managed to open the pipe while
    // read was still busy.
    std::atomic<bool> done{false};
    std::atomic<bool> freed{false};
    // The watchdog captures by reference, so the join before returning keeps done, freed and fifo
    // alive for as long as it runs.
    std::thread watchdog([&] {
        // Polls every 10 ms, so a read that finishes within two seconds never meets a writer.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(2);
        while (!done && std::chrono::steady_clock::now() < until)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        while (!done) {
            // A non-blocking write-open of a FIFO fails while no reader has it open, so success
            // means read is inside open() or holds the pipe. Closing the pipe right away gives
            // that reader end of file. On a socket or a folder this open fails, so freed stays
            // false.
            const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                freed = true;
                ::close(fd);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    // read runs on the calling thread; only the watchdog runs beside it.
    read();
    done = true;
    watchdog.join();
    return freed;
}

// Builds the baseline record from a freshly loaded Quick Facts document; each nonsense row changes
// a copy of it.
WorksheetFileRecord QuickFactsRecord()
{
    QuickFactsDocument document{WorksheetEnvironment()};
    document.LoadNew();
    return RecordOfDocument(document);
}

// An empty namePrefix matches every name, because startsWith of an empty string is true. The
// pointer points into record.Controls.Elements and is valid only while that vector is unchanged.
ControlRecord* FirstOfKind(WorksheetFileRecord& record, const QString& kind, const QString& namePrefix = QString())
{
    for (int i = 0; i < record.ControlCount(); ++i) {
        ControlRecord& control = record.Controls.Elements[size_t(i)];
        if (control.TypeName == kind && control.Name.startsWith(namePrefix))
            return &control;
    }
    return nullptr;
}

}  // namespace

// Registers the function type with Qt's meta-type system so addColumn<RecordChange> and QFETCH can
// carry it.
Q_DECLARE_METATYPE(std::function<void(WorksheetFileRecord&)>)

class TestHostileFiles : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls init and cleanup around each test function and each data row, so every row gets
    // an empty TempStore.
    void init() { mStore = std::make_unique<TempStore>(); }
    void cleanup() { mStore.reset(); }

    void specialFilesAreNeverRead_data();
    void specialFilesAreNeverRead();
    void theSettingsStoreUsesOnlyARegularFile_data();
    void theSettingsStoreUsesOnlyARegularFile();
    void anOverlongSettingIsTheDefault();
    void longQuotationLinesAreCut();
    void nonsenseWorksheetsAreRefused_data();
    void nonsenseWorksheetsAreRefused();
    void newWorksheetsOfEveryTypeOpen();

private:
    // Valid only between init and cleanup, while mStore exists.
    QString path(const QString& name) const { return mStore->path() + QLatin1Char('/') + name; }
    std::unique_ptr<TempStore> mStore;
};

// Four readers times five kinds give 20 rows. "/dev/null" is an existing device used as the path
// itself, not a kind to create.
void TestHostileFiles::specialFilesAreNeverRead_data()
{
    QTest::addColumn<QString>("reader");
    QTest::addColumn<QString>("kind");
    for (const char* reader : {"worksheet", "picture", "quotations", "names"})
        for (const char* kind : {"fifo", "link to fifo", "socket", "folder", "/dev/null"})
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(QLatin1String(reader), QLatin1String(kind))))
                << reader << kind;
}

void TestHostileFiles::specialFilesAreNeverRead()
{
    QFETCH(QString, reader);
    QFETCH(QString, kind);
    QString file = path(QStringLiteral("special"));
    // A kind starting with '/' names a device that already exists. It is neither made nor checked
    // with lstat afterwards.
    const bool onDevice = kind.startsWith(QLatin1Char('/'));
    int socket = -1;
    if (onDevice)
        file = kind;  // only looked at
    else
        QVERIFY((socket = MakeSpecial(kind, file)) != -2);
    // The guard also runs when a QVERIFY returns early, so a bound socket is closed on every path
    // out.
    const auto closeSocket = qScopeGuard([socket] {
        if (socket >= 0)
            ::close(socket);
    });
    // For the link kind, the watchdog opens the pipe behind the link; for the other kinds, it
    // opens the path itself.
    const QString fifo = kind == QLatin1String("link to fifo") ? file + QStringLiteral(".pipe") : file;

    bool refused = false;
    QString why;
    const bool blocked = BlockedOn(fifo, [&] {
        if (reader == QLatin1String("worksheet")) {
            refused = !ReadWorksheetFile(file, &why);
        } else if (reader == QLatin1String("picture")) {
            const Picture picture = Picture::fromFile(file);
            refused = picture.isNull();
            why = picture.errorString();
        } else if (reader == QLatin1String("quotations")) {
            bool readable = true;
            // This reader reports failure only through its flag, not with a reason. A refusal
            // needs both an empty list and readable set to false.
            refused = ReadCustomQuotesFile(file, &readable).isEmpty() && !readable;
        } else {
            refused = !ReadPupilNamesFile(file, &why);
        }
    });
    QVERIFY2(!blocked, "the reader waited for a writer");
    QVERIFY(refused);
    if (reader != QLatin1String("quotations"))
        QVERIFY2(!why.isEmpty(), "no reason given");
    // lstat does not follow links. The link must still be a link, and no kind may have been
    // replaced by a regular file.
    if (!onDevice) {
        struct stat info;
        QVERIFY(::lstat(QFile::encodeName(file).constData(), &info) == 0);
        QVERIFY(!S_ISREG(info.st_mode));
    }
}

void TestHostileFiles::theSettingsStoreUsesOnlyARegularFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a pipe") << "fifo";
    QTest::newRow("a link to a pipe") << "link to fifo";
    QTest::newRow("a folder") << "folder";
    QTest::newRow("a socket") << "socket";
    // A regular file, but larger than MaxStoreFileBytes.
    QTest::newRow("far too large") << "large";
}

void TestHostileFiles::theSettingsStoreUsesOnlyARegularFile()
{
    QFETCH(QString, kind);
    // The test counts the messages the store shows through this object.
    ScriptedDialogs dialogs;
    const QString file = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                         + QStringLiteral("/Pemberlane/Tallymoor.conf");
    // mkpath creates the Pemberlane folder, so the special object can be made at the file's own
    // path.
    QVERIFY(QDir().mkpath(QFileInfo(file).path()));
    int socket = -1;
    QByteArray large;
    if (kind == QLatin1String("large")) {
        // The ShowTips line is well formed, but the MaxStoreFileBytes '#' characters after it push
        // the file past the limit. The store must still report the key as not found.
        large = "[Options]\nShowTips=false\n" + QByteArray(MaxStoreFileBytes, '#') + "\n";
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(large);
    } else {
        QVERIFY((socket = MakeSpecial(kind, file)) != -2);
    }
    const auto closeSocket = qScopeGuard([socket] {
        if (socket >= 0)
            ::close(socket);
    });
    const QString fifo = kind == QLatin1String("link to fifo") ? file + QStringLiteral(".pipe") : file;
    struct stat before;
    // Taken with lstat before the store runs; after comparing it with the state afterwards shows
    // whether the object was replaced or written.
    QVERIFY(::lstat(QFile::encodeName(file).constData(), &before) == 0);

    const QString key = QStringLiteral("Software\\Pemberlane\\Tallymoor\\Options");
    StoreValue read;
    long written = StoreSuccess;
    // Read, create, write, then read again, so both the reading and the writing paths meet the
    // object. read ends up holding the second query.
    const bool blocked = BlockedOn(fifo, [&] {
        read = QueryValue(key, QStringLiteral("ShowTips"));
        CreateKey(key);
        written = SetValue(key, QStringLiteral("ShowTips"), QStringLiteral("True"));
        read = QueryValue(key, QStringLiteral("ShowTips"));
    });
    QVERIFY2(!blocked, "the store waited for a writer");
    // The defaults: nothing read, nothing written, and the user told once.
    QCOMPARE(read.status, StoreKeyNotFound);
    QVERIFY(written != StoreSuccess);
    QCOMPARE(dialogs.messages.size(), 1);
    // The one message must name the file, in the platform's native separators.
    QVERIFY2(dialogs.lastText().contains(QDir::toNativeSeparators(file)), qPrintable(dialogs.lastText()));
    struct stat after;
    QVERIFY(::lstat(QFile::encodeName(file).constData(), &after) == 0);
    // Equal mode, inode and size mean the same object is still there, unreplaced and unwritten.
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
}

void TestHostileFiles::anOverlongSettingIsTheDefault()
{
    const QString key = QStringLiteral("Software\\Pemberlane\\Tallymoor\\Options");
    // The boundary on both sides: MaxStoreValueChars + 1 characters read back as not found, while
    // exactly MaxStoreValueChars characters read back whole.
    mStore->store(QStringLiteral("Options"), QStringLiteral("Long"), QString(MaxStoreValueChars + 1, QLatin1Char('7')));
    mStore->store(QStringLiteral("Options"), QStringLiteral("Fits"), QString(MaxStoreValueChars, QLatin1Char('7')));
    QCOMPARE(QueryValue(key, QStringLiteral("Long")).status, StoreKeyNotFound);
    QCOMPARE(int(QueryValue(key, QStringLiteral("Fits")).text.size()), MaxStoreValueChars);
}

void TestHostileFiles::longQuotationLinesAreCut()
{
    const QString file = path(QStringLiteral("quotes.txt"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    // Lines of 100000 and CustomQuotesMaxLineChars + 1 characters, with CRLF endings and no
    // newline at the end. Both long lines must be cut to the limit rather than dropped, and the
    // CRs stripped.
    out.write(QByteArray(100000, 'q') + "\r\nA short one.\r\n" + QByteArray(CustomQuotesMaxLineChars + 1, 'z'));
    out.close();
    const QStringList lines = ReadCustomQuotesFile(file);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(int(lines[0].size()), CustomQuotesMaxLineChars);
    QCOMPARE(lines[1], QStringLiteral("A short one."));
    QCOMPARE(int(lines[2].size()), CustomQuotesMaxLineChars);
}

using RecordChange = std::function<void(WorksheetFileRecord&)>;

// Each row changes a freshly built record and gives text that the refusal reason must contain.
void TestHostileFiles::nonsenseWorksheetsAreRefused_data()
{
    QTest::addColumn<RecordChange>("change");
    QTest::addColumn<QString>("reason");  // empty: the file opens
    namespace V = FileValue;
    // The unchanged record must open, so every refusal below comes from its row's change alone.
    QTest::newRow("as saved") << RecordChange([](WorksheetFileRecord&) {}) << "";
    QTest::newRow("no questions in a work space of 3e38") << RecordChange([](WorksheetFileRecord& r) {
        r.Values[V::Questions] = TaggedValue::FromInteger(0);
        r.Values[V::WrkSpcHeight] = TaggedValue::FromSingle(3e38f);
    }) << "setting 49 is";
    QTest::newRow("a work space off the page") << RecordChange([](WorksheetFileRecord& r) {
        r.Values[V::WrkSpcLeft] = TaggedValue::FromSingle(90000.f);
    }) << "the work space";
    QTest::newRow("thirty thousand questions") << RecordChange([](WorksheetFileRecord& r) {
        r.Values[V::Questions] = TaggedValue::FromInteger(30000);
    }) << "gives 30000 questions";
    QTest::newRow("a label where a line belongs") << RecordChange([](WorksheetFileRecord& r) {
        ControlRecord* label = FirstOfKind(r, QStringLiteral("Label"), QStringLiteral("lbl"));
        ControlRecord* line = FirstOfKind(r, QStringLiteral("Line"));
        QVERIFY(label && line);
        // Swaps the type names of the two controls, leaving each control's other fields as they
        // were.
        std::swap(label->TypeName, line->TypeName);
    }) << "where a";
    QTest::newRow("a width of 1e308") << RecordChange([](WorksheetFileRecord& r) {
        ControlRecord* label = FirstOfKind(r, QStringLiteral("Label"), QStringLiteral("lbl"));
        QVERIFY(label);
        label->Width = 1e308;
    }) << "off the page";
    QTest::newRow("a control far to the left") << RecordChange([](WorksheetFileRecord& r) {
        ControlRecord* label = FirstOfKind(r, QStringLiteral("Label"), QStringLiteral("lbl"));
        QVERIFY(label);
        label->Left = -2000000000;
    }) << "off the page";
    QTest::newRow("a caption of 65,535 bytes") << RecordChange([](WorksheetFileRecord& r) {
        ControlRecord* label = FirstOfKind(r, QStringLiteral("Label"), QStringLiteral("lbl"));
        QVERIFY(label);
        label->Caption = QString(65535, QLatin1Char('W'));
    }) << "a text of 65535 characters";
    QTest::newRow("Quick Facts typed as a Hundred Table") << RecordChange([](WorksheetFileRecord& r) {
        r.WorksheetType = QStringLiteral("HundredTable");
    }) << "belong to a HundredTable worksheet";
}

void TestHostileFiles::nonsenseWorksheetsAreRefused()
{
    QFETCH(RecordChange, change);
    QFETCH(QString, reason);
    // The changed record is encoded and written to disk, so ReadWorksheetFile's checks run on
    // bytes it decodes itself.
    WorksheetFileRecord record = QuickFactsRecord();
    change(record);
    const QString file = path(QStringLiteral("odd.tmy"));
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(EncodeWorksheetRecord(record));
    out.close();
    QString why;
    const std::optional<WorksheetFileRecord> read = ReadWorksheetFile(file, &why);
    if (reason.isEmpty()) {
        // When a row should open, the refusal reason, if any, becomes the failure message.
        QVERIFY2(read, qPrintable(why));
        return;
    }
    QVERIFY(!read);
    // A substring match, so each row pins only the telling part of the reason.
    QVERIFY2(why.contains(reason), qPrintable(why));
}

void TestHostileFiles::newWorksheetsOfEveryTypeOpen()
{
    // The checks hold for what this program writes, type by type.
    for (const WorksheetTypeInfo& type : WorksheetTypes::All()) {
        // A type key for which CreateDocument gives no document is skipped.
        std::unique_ptr<WorksheetDocument> document = WorksheetTypes::CreateDocument(type.key, WorksheetEnvironment());
        if (!document)
            continue;
        document->LoadNew();
        const QString file = path(type.key + QStringLiteral(".tmy"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        // Writes the bytes the program saves for a new document, then reads them back through the
        // same checks that refuse the nonsense rows.
        out.write(WorksheetFileBytes(*document));
        out.close();
        QString why;
        QVERIFY2(ReadWorksheetFile(file, &why), qPrintable(type.key + QStringLiteral(": ") + why));
    }
}

// QTEST_MAIN supplies main(). Including the .moc file is needed because a Q_OBJECT class is
// declared in this .cpp.
QTEST_MAIN(TestHostileFiles)
#include "tst_hostilefiles.moc"
