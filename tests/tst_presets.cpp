// Presets: every built-in preset makes the sheet its name promises (read
// back through the CSV rows, over many seeded sheets), a teacher's preset
// survives its file, overrides win, and a file that cannot be used is
// refused with its name and changes nothing.

#include "cli/clirunner.h"
#include "cli/commandline.h"
#include "files/questionscsv.h"
#include "page/pageelement.h"
#include "presets/builtinpresets.h"
#include "presets/preset.h"
#include "presets/presetfile.h"
#include "presets/presetstore.h"
#include "settings/random.h"
#include "support/tempstore.h"
#include "worksheets/worksheettypes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtTest>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// One question of a CSV row: "a op b" or the sentence "a op b = c" of a
// Missing Numbers sheet, whose blank "__" is filled with the answer; and
// the answer as the key prints it ("6 R2").
struct Fact {
    // Kept verbatim so a failing check can print the question exactly as the CSV held it.
    QString question;
    // Every number starts at -1 and keeps it when FactOf does not recognise the question's shape.
    // remainder stays -1 when the answer has no " R" part: Worked then counts it as 0, and
    // "Division facts to 100" demands it stay below zero.
    qint64 a = -1;
    QChar op;           // + - x / or s for a Hundred Table square
    qint64 b = -1;
    qint64 answer = -1;  // the quotient of "6 R2"
    qint64 remainder = -1;
    QString blank;      // which of a, b, c was blank: "a", "b", "c"
};

// Takes the text by value so the thousands commas can be stripped in place, "1,234" giving 1234.
// Text that is no whole number gives -999999, which lies below the low end of every range the
// promises test.
qint64 Number(QString text)
{
    bool ok = false;
    const qint64 n = text.remove(QLatin1Char(',')).toLongLong(&ok);
    return ok ? n : -999999;
}

// Folds every way the sheets print a sign into one letter. En dash, hyphen and minus sign become
// '-'; the times sign or x becomes 'x'; the division sign, colon or slash becomes '/'. Anything
// else becomes '?', which Worked rejects.
QChar Op(const QString& sign)
{
    if (sign == QLatin1String("+"))
        return QLatin1Char('+');
    if (sign == QStringLiteral("\u2013") || sign == QLatin1String("-") || sign == QStringLiteral("\u2212"))
        return QLatin1Char('-');
    if (sign == QStringLiteral("\u00d7") || sign == QLatin1String("x"))
        return QLatin1Char('x');
    if (sign == QStringLiteral("\u00f7") || sign == QLatin1String(":") || sign == QLatin1String("/"))
        return QLatin1Char('/');
    return QLatin1Char('?');
}

// The fields of the CSV lines after the header (RFC 4180 quoting).
QList<QStringList> CsvRecords(const QByteArray& bytes)
{
    // A small state machine over the characters. quoted tells whether the scan is inside a quoted
    // field, field collects the current cell, and fields collects the current line.
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    const QString text = QString::fromUtf8(bytes);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one literal quote, so both are consumed. A
            // single quote closes the field.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text[i + 1] == QLatin1Char('"'))
                field += c, ++i;
            else if (c == QLatin1Char('"'))
                quoted = false;
            else
                field += c;
        } else if (c == QLatin1Char('"')) {
            // The quote characters themselves never reach the field, so "a,b" in quotes gives the
            // text a,b with its comma kept.
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            // An unquoted comma closes the cell. Commas inside quotes were taken by the quoted
            // branch above.
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\n')) {
            // Only a newline turns the collected fields into a record. A last line with no newline
            // after it is not collected.
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
        } else if (c != QLatin1Char('\r')) {
            field += c;
        }
    }
    // Drops the header line. On empty input mid(1) returns an empty list.
    return records.mid(1);
}

// Splits the answer first, because for a Missing Numbers sentence the answer is the number that
// fills the blank.
Fact FactOf(const QString& question, const QString& answerText)
{
    Fact f;
    f.question = question;
    // "6 R2" splits into ["6", "2"], giving answer 6 and remainder 2. A plain "42" gives one part,
    // and remainder stays -1.
    const QStringList answer = answerText.split(QStringLiteral(" R"));
    f.answer = Number(answer.value(0));
    if (answer.size() == 2)
        f.remainder = Number(answer[1]);
    // Three shapes are known: two words "square N" from a Hundred Table, three words "a op b", and
    // five words "a op b = c" with one "__".
    const QStringList parts = question.split(QLatin1Char(' '));
    // "square 37" gives op 's' and a 37. The answer is the number printed in that cell.
    if (parts.size() == 2 && parts[0] == QLatin1String("square")) {
        f.op = QLatin1Char('s');
        f.a = Number(parts[1]);
    } else if (parts.size() == 3) {
        f.a = Number(parts[0]);
        f.op = Op(parts[1]);
        f.b = Number(parts[2]);
    } else if (parts.size() == 5 && parts[3] == QLatin1String("=")) {
        const QString blank = QStringLiteral("__");
        f.op = Op(parts[1]);
        // The total is assumed to be the blank when neither operand is "__".
        f.blank = parts[0] == blank ? QStringLiteral("a") : parts[2] == blank ? QStringLiteral("b")
                                                          : QStringLiteral("c");
        f.a = parts[0] == blank ? f.answer : Number(parts[0]);
        f.b = parts[2] == blank ? f.answer : Number(parts[2]);
        f.answer = parts[4] == blank ? f.answer : Number(parts[4]);
    }
    return f;
}

// Whether the fact's own arithmetic holds.
bool Worked(const Fact& f)
{
    // Square facts ('s') and unknown signs fall to default and never pass here. Squares are judged
    // by the square promise instead.
    switch (f.op.toLatin1()) {
    case '+':
        return f.a + f.b == f.answer;
    case '-':
        return f.a - f.b == f.answer;
    case 'x':
        return f.a * f.b == f.answer;
    case '/':
        // Checks the division identity. For example, "20 / 3" answered "6 R2" gives 3 × 6 + 2 =
        // 20. A remainder of -1 (none printed) counts as 0, and b > 0 rules out division by zero.
        return f.b > 0 && f.a == f.b * f.answer + std::max<qint64>(f.remainder, 0);
    default:
        return false;
    }
}

// Both ends are inclusive.
bool In(qint64 n, qint64 low, qint64 high) { return n >= low && n <= high; }
// A one-digit number may be 0 (range 0–9). Other widths start at 10^(digits-1), so two digits
// means 10–99 and three means 100–999.
bool Digits(qint64 n, int digits) { return In(n, digits == 1 ? 0 : qint64(std::pow(10, digits - 1)), qint64(std::pow(10, digits)) - 1); }

// Column by column, lowest first: whether any column carries (addition)
// or borrows (subtraction).
bool Regroups(const Fact& f)
{
    // Works on copies of the operands and strips one decimal digit from each per pass. The loop
    // stops once both are 0, so a shorter operand reads as leading zeros.
    qint64 a = f.a, b = f.b;
    int carry = 0;
    bool any = false;
    while (a > 0 || b > 0) {
        const int x = int(a % 10), y = int(b % 10);
        if (f.op == QLatin1Char('+')) {
            // For addition, 47 + 35 gives 7 + 5 = 12 in the units column, so it carries and the
            // fact regroups.
            carry = x + y + carry >= 10 ? 1 : 0;
        } else {
            // Every op other than '+' is treated as subtraction. 52 - 38 borrows because 2 < 8,
            // while 58 - 32 never borrows.
            carry = x - carry < y ? 1 : 0;
        }
        any = any || carry;
        a /= 10;
        b /= 10;
    }
    return any;
}

// Looks at the decimal text, so 305 and 0 both count.
bool HasZeroDigit(qint64 n)
{
    return QString::number(n).contains(QLatin1Char('0'));
}

// What a sheet must hold: a rule for every question, and one for the
// sheet as a whole; each returns empty or the broken promise.
struct Promise {
    // each must be set, or builtInPresetsKeepTheirPromise fails. sheet may be left empty, and then
    // no whole-sheet check runs.
    std::function<bool(const Fact&)> each;
    std::function<QString(const QList<Fact>&)> sheet;
};

// Like every sheet rule below, an empty string means the promise is kept.
QString Count(const QList<Fact>& facts, int count)
{
    return facts.size() == count ? QString() : QStringLiteral("%1 questions, not %2").arg(facts.size()).arg(count);
}

// Duplicate questions shrink the set, so 20 gaps with one cell asked twice gives "20 gaps (19
// different), not 20".
QString DistinctCells(const QList<Fact>& facts, int count)
{
    QSet<QString> cells;
    for (const Fact& f : facts)
        cells << f.question;
    return cells.size() == count && facts.size() == count
               ? QString()
               : QStringLiteral("%1 gaps (%2 different), not %3").arg(facts.size()).arg(cells.size()).arg(count);
}

// Any sign other than '+' counts as subtraction here. The per-question rule has already confirmed
// that the sign is one of the two.
QString BothOperations(const QList<Fact>& facts)
{
    bool add = false, sub = false;
    for (const Fact& f : facts)
        (f.op == QLatin1Char('+') ? add : sub) = true;
    return add && sub ? QString() : QStringLiteral("not both addition and subtraction");
}

// Each Match-Up operation counted.
QString Operations(const QList<Fact>& facts, const QMap<QChar, int>& wanted)
{
    // The two maps are compared whole, so a missing or extra operation fails just as a wrong count
    // does.
    QMap<QChar, int> seen;
    for (const Fact& f : facts)
        ++seen[f.op];
    return seen == wanted ? QString() : QStringLiteral("operations counted wrongly");
}

// Groups of four rows that share one triple of numbers.
QString Families(const QList<Fact>& facts)
{
    // Families are read as consecutive blocks of four rows, so the count must divide by 4.
    if (facts.size() % 4)
        return QStringLiteral("%1 questions are no whole families").arg(facts.size());
    for (qsizetype i = 0; i < facts.size(); i += 4) {
        QSet<qint64> numbers;
        for (qsizetype k = i; k < i + 4; ++k)
            numbers << facts[k].a << facts[k].b << facts[k].answer;
        // 3+5=8, 5+3=8, 8-3=5 and 8-5=3 share {3, 5, 8}. A fourth number in a block breaks the
        // family, while a doubles family such as {4, 8} still passes.
        if (numbers.size() > 3)
            return QStringLiteral("questions %1 to %2 are no family").arg(i + 1).arg(i + 4);
    }
    return QString();
}

// A scrambled table lists its gaps row by row down the page: its row
// numbers are then out of order.
QString Scrambled(const QList<Fact>& facts)
{
    // Returns empty at the first row whose row number (a, the left operand) is lower than the one
    // before it. A sheet whose row numbers never fall, including one with under two gaps, is
    // reported as in order.
    for (qsizetype i = 1; i < facts.size(); ++i)
        if (facts[i].a < facts[i - 1].a)
            return QString();
    return QStringLiteral("the rows are in order");
}

QString WholeRows(const QList<Fact>& facts, int rows, int size)
{
    QMap<qint64, int> perRow;
    for (const Fact& f : facts)
        ++perRow[f.op == QLatin1Char('s') ? (f.a - 1) / size : f.a];
    // Every row that appears must hold exactly size cells, and there must be exactly rows of them.
    for (int cells : perRow)
        if (cells != size)
            return QStringLiteral("a row is not whole");
    return perRow.size() == rows ? QString() : QStringLiteral("%1 rows, not %2").arg(perRow.size()).arg(rows);
}

// The promise of every built-in preset's name.
QMap<QString, Promise> Promises()
{
    // Each per-question rule starts from this: the right sign and correct arithmetic.
    const auto op = [](const Fact& f, char c) { return f.op == QLatin1Char(c) && Worked(f); };
    const auto sum = [op](qint64 limit) {
        // Both operands and the sum stay within the limit. To 10, 6 + 4 passes and 6 + 5 fails.
        return [op, limit](const Fact& f) { return op(f, '+') && In(f.a, 0, limit) && In(f.b, 0, limit) && f.answer <= limit; };
    };
    const auto within = [op](qint64 limit) {
        // b ≤ a keeps every answer at or above zero. Only the minuend is bounded by the limit.
        return [op, limit](const Fact& f) { return op(f, '-') && In(f.a, 0, limit) && In(f.b, 0, f.a); };
    };
    const auto missingAddend = [sum](qint64 limit) {
        // The total may not be the blank: the gap is an addend.
        return [sum, limit](const Fact& f) { return sum(limit)(f) && f.blank != QLatin1String("c"); };
    };
    const auto columns = [op](char c, int first, int second, std::optional<bool> regroups) {
        return [=](const Fact& f) {
            // An empty regroups accepts facts with or without regrouping. true or false demands
            // the matching result from Regroups.
            return op(f, c) && Digits(f.a, first) && Digits(f.b, second) && (!regroups || Regroups(f) == *regroups);
        };
    };
    const auto longDivision = [op](int lowDigits, int highDigits, qint64 divisorLow, qint64 divisorHigh,
                                   std::optional<bool> remainder) {
        return [=](const Fact& f) {
            // The dividend has between lowDigits and highDigits digits. For (3, 3) that means
            // 100–999, and for (2, 3) it means 10–999.
            const bool digits = In(f.a, qint64(std::pow(10, lowDigits - 1)), qint64(std::pow(10, highDigits)) - 1);
            // A printed remainder of 0 or an absent one (-1) both count as no remainder.
            const bool left = f.remainder > 0;
            return op(f, '/') && digits && In(f.b, divisorLow, divisorHigh) && f.remainder < f.b &&
                   (!remainder || left == *remainder);
        };
    };
    const auto basic = [op](char c) {
        return [=](const Fact& f) {
            switch (c) {
            case '-':
                // Subtraction facts undo single-digit addition: the minuend is up to 18 and both
                // subtrahend and difference are single digits.
                return op(f, c) && In(f.a, 1, 18) && In(f.b, 1, 9) && In(f.answer, 0, 9);
            case '/':
                // Only divisor and quotient are bounded, which keeps the dividend at most 81.
                return op(f, c) && In(f.b, 1, 9) && In(f.answer, 1, 9);
            default:
                // The default case covers '+' and 'x', and with them any other sign passed in. op
                // still rejects a wrong sign.
                return op(f, c) && In(f.a, 1, 9) && In(f.b, 1, 9);
            }
        };
    };
    const auto cell = [op](char c, qint64 size) {
        // Table cells may use 0 as either factor, up to size.
        return [=](const Fact& f) { return op(f, c) && In(f.a, 0, size) && In(f.b, 0, size); };
    };
    const auto square = [](qint64 start, qint64 step) {
        // Cell a holds start + step × (a - 1). Count by 5s gives cell 4 → 20, and Count back from
        // 100 gives cell 4 → 97.
        return [=](const Fact& f) { return f.op == QLatin1Char('s') && In(f.a, 1, 100) && f.answer == start + step * (f.a - 1); };
    };
    const auto count = [](int n) { return [n](const QList<Fact>& facts) { return Count(facts, n); }; };
    const auto gaps = [](int n) { return [n](const QList<Fact>& facts) { return DistinctCells(facts, n); }; };
    const auto scrambledGaps = [](int n) {
        // Joins the two messages, so the result is empty only when both promises hold.
        return [n](const QList<Fact>& facts) { return DistinctCells(facts, n) + Scrambled(facts); };
    };

    // Keyed by the exact preset name. everyTypeHasBuiltInPresets requires this map and the
    // built-in list to match one for one, so a new built-in needs an entry here.
    return {
        // Quick Facts
        {"Addition facts to 10", {sum(10), {}}},
        {"Addition facts to 20", {sum(20), {}}},
        {"Addition facts to 10 in large print", {sum(10), {}}},
        {"Subtraction within 20", {within(20), {}}},
        {"Addition and subtraction to 10",
         {[=](const Fact& f) { return f.op == QLatin1Char('+') ? sum(10)(f) : within(10)(f); }, BothOperations}},
        {"×2, ×5 and ×10",
         {[=](const Fact& f) { return op(f, 'x') && QList<qint64>{2, 5, 10}.contains(f.a) && In(f.b, 1, 10); }, {}}},
        {"The 7 times table", {[=](const Fact& f) { return op(f, 'x') && f.a == 7 && In(f.b, 1, 12); }, {}}},
        {"Times tables to 10 × 10", {[=](const Fact& f) { return op(f, 'x') && In(f.a, 1, 10) && In(f.b, 1, 10); }, count(40)}},
        {"Division facts to 100",
         {[=](const Fact& f) { return op(f, '/') && f.remainder < 0 && In(f.b, 1, 10) && In(f.answer, 1, 10) && f.a <= 100; }, {}}},
        // Column Arithmetic
        {"Two-digit addition without regrouping", {columns('+', 2, 2, false), {}}},
        {"Two-digit addition with regrouping", {columns('+', 2, 2, true), {}}},
        {"Two-digit subtraction without borrowing", {columns('-', 2, 2, false), {}}},
        {"Three-digit addition with regrouping", {columns('+', 3, 3, true), {}}},
        {"Three-digit subtraction with borrowing", {columns('-', 3, 3, true), {}}},
        {"Two-digit addition in large print", {columns('+', 2, 2, std::nullopt), {}}},
        {"Two-digit by one-digit multiplication",
         {[=](const Fact& f) { return op(f, 'x') && Digits(f.a, 2) && In(f.b, 2, 9); }, {}}},
        // Match-Up
        {"Addition facts match-up", {basic('+'), count(15)}},
        {"Subtraction facts match-up", {basic('-'), count(15)}},
        {"Addition facts match-up in large print", {basic('+'), {}}},
        {"Multiplication facts match-up", {basic('x'), count(15)}},
        {"Division facts match-up", {basic('/'), count(15)}},
        {"Four operations match-up",
         {[=](const Fact& f) { return basic(f.op.toLatin1())(f); },
          [](const QList<Fact>& facts) {
              // Five of each sign, twenty questions in all, each judged by the basic rule of its
              // own sign.
              return Operations(facts, {{QLatin1Char('+'), 5}, {QLatin1Char('-'), 5}, {QLatin1Char('x'), 5}, {QLatin1Char('/'), 5}});
          }}},
        {"Two-digit addition match-up", {[=](const Fact& f) { return op(f, '+') && Digits(f.a, 2) && Digits(f.b, 2); }, count(12)}},
        // Long Division
        {"Long division by one digit, no remainders", {longDivision(3, 3, 2, 9, false), {}}},
        {"Long division by one digit with remainders", {longDivision(3, 3, 2, 9, true), {}}},
        {"Dividing by 2, 5 and 10",
         {[=](const Fact& f) { return longDivision(2, 3, 2, 10, false)(f) && QList<qint64>{2, 5, 10}.contains(f.b); }, {}}},
        {"Zeros in the quotient", {[=](const Fact& f) { return longDivision(3, 4, 2, 9, false)(f) && HasZeroDigit(f.answer); }, {}}},
        {"Four-digit numbers by one digit", {longDivision(4, 4, 2, 9, std::nullopt), {}}},
        {"Long division by two digits", {longDivision(4, 4, 10, 99, false), count(6)}},
        {"Long division by one digit in large print", {longDivision(3, 3, 2, 9, false), {}}},
        // Missing Numbers
        {"Missing addends to 10", {missingAddend(10), {}}},
        {"Missing addends to 20", {missingAddend(20), {}}},
        {"Missing addends to 10 in large print", {missingAddend(10), {}}},
        {"Missing numbers in subtraction within 20", {within(20), {}}},
        {"Fact families to 20",
         {[=](const Fact& f) { return f.op == QLatin1Char('+') ? sum(20)(f) : within(20)(f); },
          [=](const QList<Fact>& facts) { return Count(facts, 20) + Families(facts); }}},
        {"Missing factors to 10 × 10",
         {[=](const Fact& f) { return op(f, 'x') && In(f.a, 1, 10) && In(f.b, 1, 10) && f.blank != QLatin1String("c"); }, {}}},
        {"Missing numbers in division to 100",
         {[=](const Fact& f) { return op(f, '/') && In(f.b, 1, 10) && In(f.answer, 1, 10) && f.a <= 100; }, {}}},
        // Multiplication and Addition Tables
        {"10 × 10 times table to fill in", {cell('x', 10), gaps(100)}},
        {"10 × 10 with 20 gaps", {cell('x', 10), gaps(20)}},
        {"Scrambled 10 × 10 with 20 gaps", {cell('x', 10), scrambledGaps(20)}},
        {"Scrambled 12 × 12 with 20 gaps", {cell('x', 12), scrambledGaps(20)}},
        {"Three rows of 12 × 12 to fill in",
         {cell('x', 12), [](const QList<Fact>& facts) { return WholeRows(facts, 3, 12); }}},
        {"Addition table to fill in", {cell('+', 10), gaps(100)}},
        {"Scrambled addition table with 20 gaps", {cell('+', 10), scrambledGaps(20)}},
        // Hundred Table
        {"Hundred square with 20 gaps", {square(1, 1), gaps(20)}},
        {"Count by 2s", {square(2, 2), gaps(30)}},
        {"Count by 5s", {square(5, 5), gaps(30)}},
        {"Count by 10s", {square(10, 10), gaps(30)}},
        {"Count back from 100", {square(100, -1), gaps(30)}},
        {"Hundred square, two rows to fill in",
         {square(1, 1), [](const QList<Fact>& facts) { return WholeRows(facts, 2, 10); }}},
    };
}

// The facts of a sheet, through the bytes of its CSV file.
QList<Fact> SheetFacts(const WorksheetDocument& document)
{
    // Goes through the CSV bytes rather than the rows themselves, so the test also covers what the
    // export writes. Fields 2 and 3 of a record are the question and its answer.
    QList<Fact> facts;
    for (const QStringList& record : CsvRecords(QuestionsCsv({document.QuestionRows()})))
        facts << FactOf(record.value(2), record.value(3));
    return facts;
}

std::unique_ptr<WorksheetDocument> NewSheet(const QString& typeKey)
{
    // LoadNew runs before the document is returned, so callers get a sheet with its defaults in
    // place.
    std::unique_ptr<WorksheetDocument> document = WorksheetTypes::CreateDocument(typeKey, WorksheetEnvironment());
    document->LoadNew();
    return document;
}

// The match is exact and case-sensitive. Returns nullptr when no built-in has that name.
const Preset* BuiltIn(const QString& name)
{
    for (const Preset& preset : BuiltInPresets())
        if (preset.name == name)
            return &preset;
    return nullptr;
}

void WriteBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure QVERIFY records the failure and returns from this helper only. The calling test
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

// Each slot runs between init and cleanup, so every test gets its own store folder and the same
// random sequence.
class TestPresets : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyTypeHasBuiltInPresets();
    void builtInPresetsKeepTheirPromise_data();
    void builtInPresetsKeepTheirPromise();
    void aSavedPresetRoundTrips();
    void overridesWinOverThePreset();
    void aPresetAppliesOptionsOnly();
    void largePrintTravelsWithAPreset();
    void unusableFilesAreRefusedByName_data();
    void unusableFilesAreRefusedByName();
    void aRefusedPresetChangesNothing();
    void namesAreKeptApart();
    void managingPresets();
    void commandLinesWithPresets_data();
    void commandLinesWithPresets();
    void aPresetSavedAndUsedFromTheCommandLine();

private:
    // All saved presets of a test go to the presets folder inside its temporary store.
    QString folder() const { return mStore->path() + QStringLiteral("/presets"); }
    std::unique_ptr<TempStore> mStore;
};

void TestPresets::init()
{
    // A new TempStore per test keeps saved presets from leaking between tests. The fixed seed
    // makes every run draw the same sheets.
    mStore = std::make_unique<TempStore>();
    SeedRandom(27);
}

// Releases the store before the next init creates another.
void TestPresets::cleanup() { mStore.reset(); }

void TestPresets::everyTypeHasBuiltInPresets()
{
    QSet<QString> names;
    // Every worksheet type must offer at least five built-in presets. On failure the message names
    // the type key.
    for (const WorksheetTypeInfo& type : WorksheetTypes::All()) {
        int count = 0;
        for (const Preset& preset : BuiltInPresets())
            count += preset.typeKey == type.key ? 1 : 0;
        QVERIFY2(count >= 5, qPrintable(type.key));
    }
    // Names must differ even ignoring letter case, because presets are found regardless of case
    // (see aSavedPresetRoundTrips).
    for (const Preset& preset : BuiltInPresets()) {
        QVERIFY2(!names.contains(preset.name.toLower()), qPrintable(preset.name));
        names << preset.name.toLower();
    }
    // A preset without a promise to check is a preset nobody checked.
    const QMap<QString, Promise> promises = Promises();
    for (const Preset& preset : BuiltInPresets())
        QVERIFY2(promises.contains(preset.name), qPrintable(preset.name));
    // Together with the loop above and the unique names, equal sizes mean every promise belongs to
    // exactly one built-in preset.
    QCOMPARE(promises.size(), BuiltInPresets().size());
}

void TestPresets::builtInPresetsKeepTheirPromise_data()
{
    QTest::addColumn<QString>("name");
    // One data row per built-in preset, named after it, so a failure points at the preset.
    for (const Preset& preset : BuiltInPresets())
        QTest::newRow(preset.name.toUtf8().constData()) << preset.name;
}

void TestPresets::builtInPresetsKeepTheirPromise()
{
    QFETCH(QString, name);
    const Preset* preset = BuiltIn(name);
    QVERIFY(preset);
    const Promise promise = Promises().value(name);
    QVERIFY(promise.each);
    std::unique_ptr<WorksheetDocument> document = NewSheet(preset->typeKey);
    // Applying the preset must already produce a sheet: sheet 0 below reads it without calling
    // Generate.
    QCOMPARE(ApplyPreset(*document, *preset), QString());
    // Many sheets: each generation draws anew.
    constexpr int Sheets = 100;
    int questions = 0;
    // A hundred draws under seed 27 test the ranges far more widely than one sheet would.
    for (int sheet = 0; sheet < Sheets; ++sheet) {
        if (sheet > 0)
            document->Generate();
        const QList<Fact> facts = SheetFacts(*document);
        QVERIFY2(!facts.isEmpty(), "no questions");
        for (const Fact& fact : facts)
            QVERIFY2(promise.each(fact), qPrintable(QStringLiteral("sheet %1: %2 = %3%4")
                                                         .arg(sheet)
                                                         .arg(fact.question)
                                                         .arg(fact.answer)
                                                         .arg(fact.remainder >= 0 ? QStringLiteral(" R%1").arg(fact.remainder) : QString())));
        if (promise.sheet) {
            const QString broken = promise.sheet(facts);
            QVERIFY2(broken.isEmpty(), qPrintable(QStringLiteral("sheet %1: %2").arg(sheet).arg(broken)));
        }
        questions += int(facts.size());
    }
    // Each sheet was already required to be non-empty. This guards the total as well.
    QVERIFY(questions >= Sheets);
}

void TestPresets::aSavedPresetRoundTrips()
{
    // A teacher's own options, far from the defaults.
    std::unique_ptr<WorksheetDocument> document = NewSheet(QStringLiteral("QuickFacts"));
    // SetOptionsMap returns an empty string when it accepts every option.
    QCOMPARE(document->SetOptionsMap({{"questions", 36},
                                      {"operations", QStringList{"subtraction", "division"}},
                                      {"first-values", QVariantList{2, 3, 4, 11}},
                                      {"orientation", "horizontal"},
                                      {"per-row", 6}}),
             QString());
    // The options as the document holds them after validation. This is the reference the round
    // trip must reproduce.
    const QVariantMap mine = document->OptionsMap();
    PresetStore store(folder());
    Preset saved;
    QString error;
    // The third argument receives the preset as stored, including the path of its file.
    QVERIFY2(store.save(PresetOfDocument(*document, QStringLiteral("Week 3 mix")), &error, &saved), qPrintable(error));
    // The file must land directly in the presets folder.
    QVERIFY(QFileInfo(saved.file).absolutePath() == QFileInfo(folder()).absoluteFilePath());

    // What the file says, as a person reads it.
    QFile file(saved.file);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QJsonObject json = QJsonDocument::fromJson(file.readAll()).object();
    QCOMPARE(json.value("format").toInt(), 1);
    QCOMPARE(json.value("type").toString(), QStringLiteral("QuickFacts"));
    QCOMPARE(json.value("name").toString(), QStringLiteral("Week 3 mix"));
    // The list 2, 3, 4, 11 is written as the range text "2-4,11", not as a JSON array.
    QCOMPARE(json.value("options").toObject().value("first-values").toString(), QStringLiteral("2-4,11"));

    // Found again by another store, in any letter case, and applied to a
    // sheet of other options it gives the same options back.
    PresetStore later(folder());
    // A second store reads the folder afresh and matches the name in any letter case.
    const std::optional<Preset> found = later.find(QStringLiteral("week 3 MIX"));
    QVERIFY(found);
    QVERIFY(!found->builtIn());
    std::unique_ptr<WorksheetDocument> other = NewSheet(QStringLiteral("QuickFacts"));
    QCOMPARE(ApplyPreset(*other, *found), QString());
    // Applying to a default sheet must give exactly the saved options back.
    QCOMPARE(other->OptionsMap(), mine);
    // 36 rows shows the sheet was regenerated under the preset's question count.
    QCOMPARE(other->QuestionRows().Rows.size(), 36);
}

void TestPresets::overridesWinOverThePreset()
{
    const Preset* subtraction = BuiltIn(QStringLiteral("Subtraction within 20"));
    QString error;
    // An override replaces just its own key and keeps the preset's other options.
    const std::optional<QVariantMap> options = PresetOptions(*subtraction, {{"questions", 40}}, &error);
    QVERIFY2(options, qPrintable(error));
    QCOMPARE(options->value("questions").toInt(), 40);
    QCOMPARE(options->value("operations").toStringList(), QStringList{"subtraction"});
    QCOMPARE(options->value("first-values").toList().size(), 21);

    // An override of an option that sets several: digits for the chosen
    // operation wins over the preset's per-operation digits.
    const Preset* column = BuiltIn(QStringLiteral("Two-digit addition without regrouping"));
    // digits is set for the preset's operation, so it lands in addition-digits, while the preset's
    // regrouping "never" stays.
    const std::optional<QVariantMap> wider = PresetOptions(*column, {{"digits", "4,3"}}, &error);
    QVERIFY2(wider, qPrintable(error));
    QCOMPARE(wider->value("addition-digits").toString(), QStringLiteral("4,3"));
    QCOMPARE(wider->value("regrouping").toString(), QStringLiteral("never"));

    // An override the type's rules refuse refuses the whole.
    const Preset* matchUp = BuiltIn(QStringLiteral("Addition facts match-up"));
    // PresetOptions returns no value when the merged options break the type's rules. The error
    // text must mention 30.
    QVERIFY(!PresetOptions(*matchUp, {{"subtraction", 20}}, &error));
    QVERIFY2(error.contains(QLatin1String("30")), qPrintable(error));
}

void TestPresets::aPresetAppliesOptionsOnly()
{
    std::unique_ptr<WorksheetDocument> document = NewSheet(QStringLiteral("QuickFacts"));
    // Font and paper are set away from their defaults so a preset that touched them would show.
    document->WS.Font().strName = QStringLiteral("Liberation Serif");
    document->WS.Font().sngSize = 11.25f;
    const int16_t paper = document->WS.Page().intPaperSize;
    // What the header and footer show, riddle and date included.
    const auto shown = [&document] {
        QStringList captions;
        // Collects the captions of lblHdrFtr elements 0 to 10, skipping any index the page does
        // not have.
        for (int i = 0; i < 11; ++i)
            if (const PageElement* label = document->page().Find(QStringLiteral("lblHdrFtr"), i))
                captions << label->Caption;
        return captions;
    };
    const QStringList header = shown();
    // A non-empty header makes the later comparison meaningful.
    QVERIFY(!header.join(QString()).isEmpty());
    QCOMPARE(ApplyPreset(*document, *BuiltIn(QStringLiteral("Division facts to 100"))), QString());
    QCOMPARE(document->WS.Font().strName, QStringLiteral("Liberation Serif"));
    QCOMPARE(document->WS.Font().sngSize, 11.25f);
    QCOMPARE(document->WS.Page().intPaperSize, paper);
    QCOMPARE(shown(), header);
    // A preset of another type is refused.
    QVERIFY(!ApplyPreset(*document, *BuiltIn(QStringLiteral("Count by 5s"))).isEmpty());
}

void TestPresets::largePrintTravelsWithAPreset()
{
    // Built in: the large-print sheet turns it on, the others leave it off.
    std::unique_ptr<WorksheetDocument> large = NewSheet(QStringLiteral("QuickFacts"));
    QCOMPARE(ApplyPreset(*large, *BuiltIn(QStringLiteral("Addition facts to 10 in large print"))), QString());
    // The large-print sheet must still fit its page.
    QVERIFY(large->LargePrint());
    QVERIFY(large->Fit().Fits);
    std::unique_ptr<WorksheetDocument> plain = NewSheet(QStringLiteral("QuickFacts"));
    QCOMPARE(ApplyPreset(*plain, *BuiltIn(QStringLiteral("Addition facts to 10"))), QString());
    QVERIFY(!plain->LargePrint());

    // A teacher's own keeps the choice either way, through its file.
    PresetStore store(folder());
    QString error;
    // The value is already true after the preset. Setting it makes the choice that is saved
    // explicit.
    large->SetLargePrint(true);
    QVERIFY2(store.save(PresetOfDocument(*large, QStringLiteral("Big")), &error), qPrintable(error));
    QVERIFY2(store.save(PresetOfDocument(*plain, QStringLiteral("Small")), &error), qPrintable(error));
    PresetStore later(folder());
    const std::optional<Preset> big = later.find(QStringLiteral("Big"));
    const std::optional<Preset> small = later.find(QStringLiteral("Small"));
    QVERIFY(big && small);
    // Both values are written as explicit booleans, not left unset, so each file carries its
    // choice.
    QCOMPARE(big->largePrint, std::optional<bool>(true));
    QCOMPARE(small->largePrint, std::optional<bool>(false));
    std::unique_ptr<WorksheetDocument> fresh = NewSheet(QStringLiteral("QuickFacts"));
    QCOMPARE(ApplyPreset(*fresh, *big), QString());
    QVERIFY(fresh->LargePrint());
    // An explicit false turns large print off again on a sheet that had it on.
    QCOMPARE(ApplyPreset(*fresh, *small), QString());
    QVERIFY(!fresh->LargePrint());
}

void TestPresets::unusableFilesAreRefusedByName_data()
{
    // reason is a fragment the error text must contain. Each row breaks the file in a single way.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("reason");
    QTest::newRow("damaged JSON") << QByteArray("{\"format\": 1, \"type\": \"QuickFacts\", \"name\": ") << "damaged";
    QTest::newRow("no preset") << QByteArray("[1, 2]") << "damaged";
    QTest::newRow("no format") << QByteArray(R"({"type": "QuickFacts", "name": "A", "options": {}})") << "format";
    QTest::newRow("newer format")
        << QByteArray(R"({"format": 2, "type": "QuickFacts", "name": "A", "options": {}})") << "newer";
    QTest::newRow("unknown type")
        << QByteArray(R"({"format": 1, "type": "Sudoku", "name": "A", "options": {}})") << "unknown worksheet type";
    QTest::newRow("no name") << QByteArray(R"({"format": 1, "type": "QuickFacts", "options": {}})") << "no name";
    QTest::newRow("unknown option")
        << QByteArray(R"({"format": 1, "type": "QuickFacts", "name": "A", "options": {"colour": "red"}})")
        << "colour";
    QTest::newRow("out of range")
        << QByteArray(R"({"format": 1, "type": "QuickFacts", "name": "A", "options": {"questions": "101"}})")
        << "1 to 100";
    QTest::newRow("out of range, as a JSON number")
        << QByteArray(R"({"format": 1, "type": "QuickFacts", "name": "A", "options": {"questions": 0}})")
        << "questions";
    QTest::newRow("large print neither true nor false")
        << QByteArray(R"({"format": 1, "type": "QuickFacts", "name": "A", "options": {}, "largePrint": "big"})")
        << "large print";
    QTest::newRow("options that do not fit together")
        << QByteArray(R"({"format": 1, "type": "BasicOperationsMatchUp", "name": "A",
                          "options": {"addition": "20", "division": "20"}})")
        << "30";
}

void TestPresets::unusableFilesAreRefusedByName()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, reason);
    // mkpath, because the presets folder does not exist until something is saved.
    QDir().mkpath(folder());
    const QString path = folder() + QStringLiteral("/broken.json");
    WriteBytes(path, bytes);
    QString error;
    // The error must name the file by its native path, with backslashes on Windows.
    QVERIFY(!ReadPresetFile(path, &error));
    QVERIFY2(error.contains(QDir::toNativeSeparators(path)), qPrintable(error));
    QVERIFY2(error.contains(reason), qPrintable(error));

    // The store leaves it out and says why, and keeps the good ones.
    PresetStore store(folder());
    // A good preset saved next to the broken file.
    QVERIFY(store.save(PresetOfDocument(*NewSheet(QStringLiteral("HundredTable")), QStringLiteral("Mine")), &error));
    const QList<Preset> saved = store.saved();
    QCOMPARE(saved.size(), 1);
    QCOMPARE(saved.first().name, QStringLiteral("Mine"));
    // problems() reports each refused file, and this one must be named there.
    QCOMPARE(store.problems().size(), 1);
    QVERIFY(store.problems().first().contains(QStringLiteral("broken.json")));
}

void TestPresets::aRefusedPresetChangesNothing()
{
    std::unique_ptr<WorksheetDocument> document = NewSheet(QStringLiteral("QuickFacts"));
    const QVariantMap before = document->OptionsMap();
    const QuestionTable questions = document->QuestionRows();
    // Good options first, then one out of range: none of them is applied.
    Preset preset{QStringLiteral("QuickFacts"), QStringLiteral("Half good"),
                  {{"operations", "division"}, {"questions", "12"}, {"sum-limit", "99"}}, QString()};
    // A non-empty return means refused.
    QVERIFY(!ApplyPreset(*document, preset).isEmpty());
    QCOMPARE(document->OptionsMap(), before);
    QCOMPARE(document->QuestionRows().Rows.size(), questions.Rows.size());
    for (qsizetype i = 0; i < questions.Rows.size(); ++i)
        QCOMPARE(document->QuestionRows().Rows[i].Question, questions.Rows[i].Question);

    // Nor is it kept, and a file of that name that was there stays.
    PresetStore store(folder());
    QString error;
    // A good file of the same name is written first, so the later refusal can be seen to leave it
    // alone.
    QVERIFY(store.save(PresetOfDocument(*document, QStringLiteral("Half good")), &error));
    const QByteArray kept = PresetFileBytes(*store.find(QStringLiteral("Half good")));
    // The store validates before writing: the half-good preset is refused, its error names
    // sum-limit, and the file's bytes stay the same.
    QVERIFY(!store.save(preset, &error));
    QVERIFY2(error.contains(QLatin1String("sum-limit")), qPrintable(error));
    QCOMPARE(PresetFileBytes(*store.find(QStringLiteral("Half good"))), kept);
}

void TestPresets::namesAreKeptApart()
{
    PresetStore store(folder());
    const Preset mine = PresetOfDocument(*NewSheet(QStringLiteral("LongDivision")), QStringLiteral("Week 3 mix"));
    QString error;
    // A built-in name is taken, in any case.
    Preset clash = mine;
    // The built-in "Count by 5s" in lower case still counts as taken.
    clash.name = QStringLiteral("count by 5s");
    QVERIFY(!store.save(clash, &error));
    QVERIFY2(error.contains(QLatin1String("built-in")), qPrintable(error));
    // Saving a name again replaces the preset in its file.
    Preset first;
    QVERIFY(store.save(mine, &error, &first));
    Preset again = mine;
    // Option values are stored as strings, so "4" is the text, not a number.
    again.options.insert(QStringLiteral("questions"), QStringLiteral("4"));
    Preset second;
    QVERIFY(store.save(again, &error, &second));
    // A second save under the same name reuses the file, so only one preset remains.
    QCOMPARE(second.file, first.file);
    QCOMPARE(store.saved().size(), 1);
    QCOMPARE(store.find(QStringLiteral("Week 3 mix"))->options.value("questions"), QStringLiteral("4"));
    // Names that are no file names still make one file of their own.
    Preset odd = mine;
    // The name holds a parent path, a colon, a division sign and a question mark.
    odd.name = QStringLiteral("../Week 4: ÷ by 7?");
    Preset written;
    QVERIFY2(store.save(odd, &error, &written), qPrintable(error));
    // The file still lands inside the presets folder.
    QCOMPARE(QFileInfo(written.file).absolutePath(), QFileInfo(folder()).absoluteFilePath());
    // find returns the name exactly as given, so the name read back comes from the file's content.
    QCOMPARE(store.find(odd.name)->name, odd.name);
}

void TestPresets::managingPresets()
{
    PresetStore store(folder());
    QString error;
    Preset mine;
    // mine receives the stored preset with its file path, which rename and the later checks use.
    QVERIFY(store.save(PresetOfDocument(*NewSheet(QStringLiteral("MissingNumbers")), QStringLiteral("Mine")),
                       &error, &mine));

    // Rename: the same file, the new name; a taken name is refused.
    QVERIFY2(store.rename(mine, QStringLiteral("Missing numbers, week 2"), &error), qPrintable(error));
    QVERIFY(!store.find(QStringLiteral("Mine")));
    const Preset renamed = *store.find(QStringLiteral("Missing numbers, week 2"));
    // Renaming rewrites the name and keeps the file.
    QCOMPARE(renamed.file, mine.file);
    // A built-in name cannot be taken by renaming, and a built-in preset cannot be renamed.
    QVERIFY(!store.rename(renamed, QStringLiteral("Count by 2s"), &error));
    QVERIFY(!store.rename(*BuiltIn(QStringLiteral("Count by 2s")), QStringLiteral("Twos"), &error));

    // Export, delete, import: back as it was, in the data folder.
    const QString exported = mStore->path() + QStringLiteral("/to a colleague.json");
    // The export goes outside the presets folder, so removing the preset leaves the exported copy.
    QVERIFY(store.exportFile(renamed, exported, &error));
    QVERIFY(store.remove(renamed, &error));
    QVERIFY(!QFile::exists(renamed.file));
    QVERIFY(store.saved().isEmpty());
    // Importing copies the preset into the presets folder. Its options must equal those it had
    // before removal.
    const std::optional<Preset> imported = store.importFile(exported, &error);
    QVERIFY2(imported, qPrintable(error));
    QCOMPARE(imported->options, renamed.options);
    QCOMPARE(QFileInfo(imported->file).absolutePath(), QFileInfo(folder()).absoluteFilePath());
    QCOMPARE(store.saved().size(), 1);
    // A built-in preset exports too, and cannot be deleted.
    QVERIFY(store.exportFile(*BuiltIn(QStringLiteral("Count by 2s")), mStore->path() + QStringLiteral("/twos.json"), &error));
    // A built-in exports as a file that ReadPresetFile accepts.
    QVERIFY(ReadPresetFile(mStore->path() + QStringLiteral("/twos.json"), &error));
    QVERIFY(!store.remove(*BuiltIn(QStringLiteral("Count by 2s")), &error));

    // The data folder is the program's.
    QVERIFY2(PresetStore::DefaultFolder().startsWith(mStore->path() + QStringLiteral("/data/")),
             qPrintable(PresetStore::DefaultFolder()));
}

void TestPresets::commandLinesWithPresets_data()
{
    QTest::addColumn<QStringList>("arguments");
    // An empty type marks a refusal. An empty error marks a command that parses.
    QTest::addColumn<QString>("type");    // empty: refused
    QTest::addColumn<QString>("error");

    // The preset name is matched in any case, and the type is taken from the preset.
    QTest::newRow("type from the preset")
        << QStringList{"new", "--preset", "subtraction WITHIN 20", "-o", "a.pdf"} << "QuickFacts" << "";
    // The display name "Quick Facts" is accepted as the type, and --preset=NAME works like
    // --preset NAME.
    QTest::newRow("type given as well")
        << QStringList{"new", "Quick Facts", "--preset=Subtraction within 20", "--questions", "40", "-o", "a.pdf"}
        << "QuickFacts" << "";
    QTest::newRow("another type's preset")
        << QStringList{"new", "HundredTable", "--preset", "Subtraction within 20", "-o", "a.pdf"} << ""
        << "--preset: \"Subtraction within 20\" is a preset for Quick Facts worksheets, not Hundred Table";
    QTest::newRow("no such preset") << QStringList{"new", "--preset", "Week 99", "-o", "a.pdf"} << ""
                                    << "--preset: there is no preset named \"Week 99\"; tallymoor-cli presets lists them";
    // --start is a Hundred Table option, accepted because the preset fixes that type.
    QTest::newRow("an option of the preset's type")
        << QStringList{"new", "--preset", "Count by 5s", "--start", "50", "-o", "a.pdf"} << "HundredTable" << "";
    // --questions is not a Hundred Table option, so it is refused even with a preset given.
    QTest::newRow("an option of another type")
        << QStringList{"new", "--preset", "Count by 5s", "--questions", "5", "-o", "a.pdf"} << ""
        << "unknown option --questions for new";
    QTest::newRow("a preset to print") << QStringList{"print", "a.tmy", "-o", "a.pdf", "--preset", "Count by 5s"} << ""
                                       << "unknown option --preset for print";
    QTest::newRow("presets") << QStringList{"presets"} << "" << "";
    // The type given to presets is matched by its display name in any case.
    QTest::newRow("presets of a type") << QStringList{"presets", "long division"} << "LongDivision" << "";
    QTest::newRow("presets of no type") << QStringList{"presets", "Sudoku"} << ""
                                        << "unknown worksheet type \"Sudoku\"; the types are QuickFacts (\"Quick "
                                           "Facts\"), ColumnArithmetic (\"Column Arithmetic\"), BasicOperationsMatchUp "
                                           "(\"Basic Operations Match-Up\"), LongDivision (\"Long Division\"), "
                                           "MissingNumbers (\"Missing Numbers\"), MultiplicationTables, HundredTable";
    QTest::newRow("save") << QStringList{"preset", "save", "Week 3 mix", "QuickFacts", "--questions", "30"}
                          << "QuickFacts" << "";
    QTest::newRow("save without a type") << QStringList{"preset", "save", "Week 3 mix"} << ""
                                         << "preset save needs a worksheet type after the name: QuickFacts (\"Quick "
                                            "Facts\"), ColumnArithmetic (\"Column Arithmetic\"), "
                                            "BasicOperationsMatchUp (\"Basic Operations Match-Up\"), LongDivision "
                                            "(\"Long Division\"), MissingNumbers (\"Missing Numbers\"), "
                                            "MultiplicationTables, HundredTable";
    QTest::newRow("save, a value out of range")
        << QStringList{"preset", "save", "Week 3 mix", "QuickFacts", "--questions", "300"} << ""
        << "--questions: give a number from 1 to 100";
    QTest::newRow("save, an option of new") << QStringList{"preset", "save", "A", "QuickFacts", "-o", "a.pdf"} << ""
                                            << "unknown option -o for preset save";
    QTest::newRow("preset without save") << QStringList{"preset", "load", "A"} << ""
                                         << "preset takes save: tallymoor-cli preset save NAME TYPE [options of the type]";
}

void TestPresets::commandLinesWithPresets()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, type);
    QFETCH(QString, error);
    const CliParse parse = ParseCommandLine(arguments);
    QCOMPARE(parse.error, error);
    // A command is produced exactly when there is no error.
    QCOMPARE(parse.command.has_value(), error.isEmpty());
    if (parse.command)
        QCOMPARE(parse.command->typeKey, type);
}

void TestPresets::aPresetSavedAndUsedFromTheCommandLine()
{
    QStringList out, err;
    // Output is captured line by line into out and err. data swallows bytes that would otherwise
    // be written.
    CliConsole console;
    console.out = [&out](const QString& line) { out << line; };
    console.err = [&err](const QString& line) { err << line; };
    console.data = [](const QByteArray&) {};
    // Each run starts with empty capture lists, so every check sees only its own command's output.
    const auto run = [&](const QStringList& arguments) {
        out.clear();
        err.clear();
        return RunCommandLine(arguments, console);
    };

    // The type is given by its display name in lower case.
    QCOMPARE(run({"preset", "save", "Week 3 mix", "quick facts", "--operations", "addition,subtraction",
                  "--first-values", "10-20", "--second-values", "1-9", "--questions", "24"}),
             CliExitOk);
    QVERIFY2(out.join(QString()).contains(QLatin1String("Week 3 mix")), qPrintable(out.join('\n')));
    QCOMPARE(run({"presets", "QuickFacts"}), CliExitOk);
    // The listing indents names by two spaces and marks saved presets with "(saved)".
    QVERIFY(out.contains(QStringLiteral("  Week 3 mix  (saved)")));
    QVERIFY(out.contains(QStringLiteral("  Subtraction within 20")));
    // Only presets of the type asked for are listed.
    QVERIFY(!out.join(QString()).contains(QLatin1String("Count by 5s")));
    // Large print is kept, on or off.
    QCOMPARE(run({"preset", "save", "Big print", "quick facts", "--large-print"}), CliExitOk);
    // A store on the default folder sees what the command line saved, since both use the folder
    // under the TempStore.
    const std::optional<Preset> big = PresetStore().find(QStringLiteral("Big print"));
    const std::optional<Preset> mix = PresetStore().find(QStringLiteral("Week 3 mix"));
    QVERIFY(big && mix);
    QCOMPARE(big->largePrint, std::optional<bool>(true));
    // A preset saved without --large-print records false, not nothing.
    QCOMPARE(mix->largePrint, std::optional<bool>(false));

    // Five sheets of the preset's kind; one option overridden.
    const QString csv = mStore->path() + QStringLiteral("/week3.csv");
    // Five versions of 30 questions each, with the preset's 24 overridden. Seed 3 keeps the draw
    // repeatable.
    QCOMPARE(run({"new", "--preset", "Week 3 mix", "--versions", "5", "--questions", "30", "--csv", csv, "--seed", "3"}),
             CliExitOk);
    QFile file(csv);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QList<QStringList> records = CsvRecords(file.readAll());
    // 5 sheets × 30 questions gives 150 records.
    QCOMPARE(records.size(), 5 * 30);
    QSet<QString> sheets;
    for (const QStringList& record : records) {
        // Field 0 tells the sheets apart, so there must be five distinct values.
        sheets << record.value(0);
        const Fact f = FactOf(record.value(2), record.value(3));
        // Every question keeps the preset's ranges: first value 10–20, second 1–9, addition or
        // subtraction, and correct arithmetic.
        QVERIFY2(Worked(f) && In(f.a, 10, 20) && In(f.b, 1, 9) && (f.op == QLatin1Char('+') || f.op == QLatin1Char('-')),
                 qPrintable(f.question));
    }
    QCOMPARE(sheets.size(), 5);

    // A damaged file is refused by its name, and nothing is written.
    const QString broken = mStore->path() + QStringLiteral("/broken.json");
    // The file is well formed, but 500 questions is out of range.
    WriteBytes(broken, R"({"format": 1, "type": "QuickFacts", "name": "B", "options": {"questions": "500"}})");
    // The CSV is removed first, so its absence after the run shows nothing was written.
    QFile::remove(csv);
    // --preset also takes a file path. The refusal must name that path.
    QCOMPARE(run({"new", "QuickFacts", "--preset", broken, "--csv", csv}), CliExitError);
    QVERIFY2(err.join(QString()).contains(QDir::toNativeSeparators(broken)), qPrintable(err.join('\n')));
    QVERIFY(!QFile::exists(csv));
}

// Creates the application object Qt Test needs and runs every private slot of TestPresets.
QTEST_MAIN(TestPresets)
#include "tst_presets.moc"
