/*
 * Answers the Spooler questions over IPP to the CUPS server. Each public member first checks that
 * the library loads, then opens its own connection with a time limit and builds a request naming
 * the printer's queue and the user. It reads the response, and unique_ptr deleters free the
 * connection and the response on every return. The helpers call Cups(), which assumes that library
 * check has already been made. MarkHandOver and LastRequest share mMark and are meant to be called
 * in that order around a hand-over, so that LastRequest can tell whether any request reached the
 * spooler in between.
 */
#include "printing/cupsspooler.h"

#include "printing/cupslibrary.h"

#include <memory>

namespace {

// Called only once a public member has made sure the library is there.
const CupsLibrary& Cups() { return *LoadCupsLibrary(); }

// Long enough for a busy spooler, short enough that a hung one is said.
constexpr int ConnectMilliseconds = 5000;

// Deleters for Connection and Response, so every early return closes the connection and frees the
// response.
struct HttpClose {
    void operator()(http_t* http) const { Cups().httpClose(http); }
};
struct IppDelete {
    void operator()(ipp_t* ipp) const { Cups().ippDelete(ipp); }
};
using Connection = std::unique_ptr<http_t, HttpClose>;
using Response = std::unique_ptr<ipp_t, IppDelete>;

// Null when the default server cannot be reached within ConnectMilliseconds. It uses any address
// family, the user's encryption setting, a blocking connection and no cancel flag.
Connection Connect()
{
    return Connection(Cups().httpConnect2(Cups().cupsServer(), Cups().ippPort(), nullptr, AF_UNSPEC,
                                          Cups().cupsEncryption(), 1, ConnectMilliseconds, nullptr));
}

QString LastErrorText() { return QString::fromUtf8(Cups().cupsLastErrorString()); }

// A printer "name/instance" is the queue "name" with options of its own.
QByteArray QueueUri(const QString& printer)
{
    // Section 0 is the text before the first slash: "office/duplex" gives "office", and a name
    // without a slash stays whole.
    const QString queue = printer.section(QLatin1Char('/'), 0, 0);
    char uri[HTTP_MAX_URI];
    Cups().httpAssembleURIf(HTTP_URI_CODING_ALL, uri, sizeof uri, "ipp", nullptr, "localhost", 0,
                            "/printers/%s", queue.toUtf8().constData());
    return QByteArray(uri);
}

ipp_t* NewRequest(ipp_op_t operation, const QString& printer)
{
    // The request is not wrapped: cupsDoRequest frees it whether or not it succeeds.
    ipp_t* request = Cups().ippNewRequest(operation);
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                 QueueUri(printer).constData());
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                        Cups().cupsUser());
    return request;
}

// A request the spooler did not answer at all, as against one it refused.
bool Unanswered(const Response& response)
{
    // cupsLastError holds the status of the latest request. Only a null response together with
    // service-unavailable or internal counts as no answer; a refusal such as not-found still
    // counts as answered.
    const ipp_status_t status = Cups().cupsLastError();
    return !response &&
           (status == IPP_STATUS_ERROR_SERVICE_UNAVAILABLE || status == IPP_STATUS_ERROR_INTERNAL);
}

QString Text(ipp_t* response, const char* name)
{
    // Only the first value of a text attribute is read; the result is empty when the response
    // lacks it.
    ipp_attribute_t* attribute = Cups().ippFindAttribute(response, name, IPP_TAG_TEXT);
    return attribute ? QString::fromUtf8(Cups().ippGetString(attribute, 0, nullptr)) : QString();
}

// Pending, held and any unknown state all read as Waiting.
SpooledJob::State JobState(int state)
{
    switch (state) {
    case IPP_JSTATE_PROCESSING: return SpooledJob::State::Printing;
    case IPP_JSTATE_STOPPED: return SpooledJob::State::Stopped;
    case IPP_JSTATE_CANCELED: return SpooledJob::State::Cancelled;
    case IPP_JSTATE_ABORTED: return SpooledJob::State::Aborted;
    case IPP_JSTATE_COMPLETED: return SpooledJob::State::Completed;
    default: return SpooledJob::State::Waiting;
    }
}

}  // namespace

SpoolerQueueState CupsSpooler::Queue(const QString& printer)
{
    using Kind = SpoolerQueueState::Kind;
    QString why;
    // The order matters: a missing library or an unreachable spooler is reported as NoSpooler even
    // when no printer is chosen. Only a reachable spooler with an empty printer gives NoPrinter.
    if (!LoadCupsLibrary(&why))
        return {Kind::NoSpooler, why};
    const Connection http = Connect();
    if (!http)
        return {Kind::NoSpooler, LastErrorText()};
    if (printer.isEmpty())
        return {Kind::NoPrinter, QString()};

    // requested-attributes limits the answer to the two attributes read below.
    ipp_t* request = NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, printer);
    static const char* const wanted[] = {"printer-is-accepting-jobs", "printer-state-message"};
    Cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(sizeof wanted / sizeof *wanted), nullptr, wanted);
    // The response is owned here; the request was freed by the call.
    const Response response(Cups().cupsDoRequest(http.get(), request, "/"));
    if (Unanswered(response))
        return {Kind::NoSpooler, LastErrorText()};
    if (Cups().cupsLastError() == IPP_STATUS_ERROR_NOT_FOUND) {
        // A printer found on the network gets its queue only once a job
        // is sent there; until then the spooler knows it by name alone.
        const QByteArray queue = printer.section(QLatin1Char('/'), 0, 0).toUtf8();
        // Only the queue part of the name is looked up, and the destination found is freed at once
        // because only its presence matters.
        cups_dest_t* found = Cups().cupsGetNamedDest(http.get(), queue.constData(), nullptr);
        if (!found)
            return {Kind::NoPrinter, QString()};
        Cups().cupsFreeDests(1, found);
        return {Kind::Accepting, QString()};
    }
    // Success statuses run up to IPP_STATUS_OK_EVENTS_COMPLETE. Any higher status means the
    // spooler refused, and its own text goes with NotAccepting.
    if (Cups().cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE)
        return {Kind::NotAccepting, LastErrorText()};
    ipp_attribute_t* accepting =
        Cups().ippFindAttribute(response.get(), "printer-is-accepting-jobs", IPP_TAG_BOOLEAN);
    // A missing attribute counts as accepting; only an explicit false refuses.
    if (accepting && !Cups().ippGetBoolean(accepting, 0))
        return {Kind::NotAccepting, Text(response.get(), "printer-state-message")};
    return {Kind::Accepting, QString()};
}

std::optional<QList<SpooledJob>> CupsSpooler::Jobs(const QString& printer)
{
    if (!LoadCupsLibrary())
        return std::nullopt;
    const Connection http = Connect();
    if (!http)
        return std::nullopt;
    ipp_t* request = NewRequest(IPP_OP_GET_JOBS, printer);
    // my-jobs limits the list to this user's jobs, and which-jobs "all" keeps finished ones, so a
    // job that completed or was cancelled still shows its last state.
    Cups().ippAddBoolean(request, IPP_TAG_OPERATION, "my-jobs", 1);
    Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "which-jobs", nullptr, "all");
    static const char* const wanted[] = {"job-id", "job-name", "job-state", "job-printer-state-message"};
    Cups().ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                  int(sizeof wanted / sizeof *wanted), nullptr, wanted);
    const Response response(Cups().cupsDoRequest(http.get(), request, "/"));
    if (Unanswered(response))
        return std::nullopt;
    QList<SpooledJob> jobs;
    // A refused request that still got an answer gives an empty list, not nullopt.
    if (!response)
        return jobs;

    SpooledJob job;
    // Jobs follow one another as groups of attributes, divided by a
    // separator without a name.
    const auto finish = [&] {
        if (job.id > 0)
            jobs << job;
        job = SpooledJob();
    };
    for (ipp_attribute_t* a = Cups().ippFirstAttribute(response.get()); a;
         a = Cups().ippNextAttribute(response.get())) {
        const char* name = Cups().ippGetName(a);
        // A separator with no name, or an attribute of any other group, ends the job being read.
        if (!name || Cups().ippGetGroupTag(a) != IPP_TAG_JOB) {
            finish();
            continue;
        }
        const QByteArray key(name);
        // job-id and job-state are taken only with the expected value tag; otherwise they keep
        // their defaults (id 0 drops the job, state stays the default).
        if (key == "job-id" && Cups().ippGetValueTag(a) == IPP_TAG_INTEGER)
            job.id = Cups().ippGetInteger(a, 0);
        else if (key == "job-name")
            job.title = QString::fromUtf8(Cups().ippGetString(a, 0, nullptr));
        else if (key == "job-state" && Cups().ippGetValueTag(a) == IPP_TAG_ENUM)
            job.state = JobState(Cups().ippGetInteger(a, 0));
        else if (key == "job-printer-state-message")
            job.detail = QString::fromUtf8(Cups().ippGetString(a, 0, nullptr));
    }
    // The last job has no separator after it.
    finish();
    return jobs;
}

void CupsSpooler::MarkHandOver()
{
    // Cleared first, so a stale mark from an earlier hand-over is never compared.
    mMark.clear();
    if (!LoadCupsLibrary())
        return;
    // An attribute that fails validation sets the last error without a
    // request; any request made after it replaces that error.
    ipp_t* scratch = Cups().ippNew();
    // A value with blanks is not a valid keyword, so validation fails and sets the thread's last
    // error to a bad-request status with a message, without any traffic to the spooler.
    Cups().ippValidateAttribute(Cups().ippAddString(scratch, IPP_TAG_OPERATION, IPP_TAG_KEYWORD,
                                                    "tallymoor-mark", nullptr, "no job handed over"));
    Cups().ippDelete(scratch);
    // The mark is the text of that error; it is empty when the error carried no text.
    mMark = LastErrorText();
}

SpoolerRequestStatus CupsSpooler::LastRequest()
{
    QString why;
    if (!LoadCupsLibrary(&why))
        return {true, false, why};
    const QString text = LastErrorText();
    // A request counts as made unless the last error is still the mark: a bad-request status with
    // the same text. With no mark, any state counts as made. For example, if nothing was sent
    // after MarkHandOver, the status is still bad request and the text equals mMark, so made is
    // false.
    const bool made =
        mMark.isEmpty() || Cups().cupsLastError() != IPP_STATUS_ERROR_BAD_REQUEST || text != mMark;
    // One comparison per mark: a second LastRequest without a new MarkHandOver always counts as
    // made.
    mMark.clear();
    // The second value is true for any success status, up to IPP_STATUS_OK_EVENTS_COMPLETE.
    return {made, Cups().cupsLastError() <= IPP_STATUS_OK_EVENTS_COMPLETE, text};
}

std::optional<QSizeF> CupsSpooler::DefaultPaperSize()
{
    if (!LoadCupsLibrary())
        return std::nullopt;
    const Connection http = Connect();
    if (!http)
        return std::nullopt;
    // The default as this user sees it: lpoptions and LPDEST or PRINTER
    // first, then the spooler's.
    cups_dest_t* dest = Cups().cupsGetNamedDest(http.get(), nullptr, nullptr);
    if (!dest)
        return std::nullopt;
    const QString printer = QString::fromUtf8(dest->name);
    // The user's own choice of paper for the printer, if any.
    QByteArray media = Cups().cupsGetOption("media", dest->num_options, dest->options);
    Cups().cupsFreeDests(1, dest);
    if (media.isEmpty()) {
        // Only when the user chose no paper is the printer's own default asked for; IPP_TAG_ZERO
        // matches the attribute whatever its value tag.
        ipp_t* request = NewRequest(IPP_OP_GET_PRINTER_ATTRIBUTES, printer);
        Cups().ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", nullptr,
                     "media-default");
        const Response response(Cups().cupsDoRequest(http.get(), request, "/"));
        ipp_attribute_t* attribute =
            response ? Cups().ippFindAttribute(response.get(), "media-default", IPP_TAG_ZERO) : nullptr;
        if (attribute)
            media = Cups().ippGetString(attribute, 0, nullptr);
    }
    // "iso_a4_210x297mm", or an older name such as "A4" or "Letter"; a
    // choice of lpoptions may name the tray after a comma.
    media = media.split(',').value(0);
    // The PWG name is tried first, then the legacy name; an empty or unknown name gives nullopt.
    pwg_media_t* size = media.isEmpty() ? nullptr : Cups().pwgMediaForPWG(media.constData());
    if (!size && !media.isEmpty())
        size = Cups().pwgMediaForLegacy(media.constData());
    if (!size)
        return std::nullopt;
    // PWG sizes are in hundredths of a millimetre, so the size is in millimetres: A4's 21000 by
    // 29700 gives 210 by 297.
    return QSizeF(size->width / 100.0, size->length / 100.0);
}

Spooler& SystemSpooler()
{
    // One spooler for the whole program, made on first use; every caller shares its mMark.
    static CupsSpooler spooler;
    return spooler;
}
