/*
 * Builds, fills and lays out the Missing Numbers page. LoadControls makes one set of labels and
 * blank lines for each of 60 questions from the design elements. Generate draws the sentences,
 * hides every element of all 60 questions, writes each sentence into its labels with its operation
 * and blank in the first number's tag, then runs FinalLayout. FinalLayout reads the sentences back
 * from those tags, picks how many go in a row and places the question numbers. It then lays each
 * sentence out left to right, hiding the blank number and drawing a box or line where it stood.
 * The red answer labels stay hidden until Answers shows them.
 */
#include "worksheets/missingnumbers/missingnumberspage.h"

#include "page/colors.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "settings/worksheetenvironment.h"
#include "settings/worksheetsettings.h"
#include "worksheets/designelements.h"
#include "worksheets/operationnames.h"
#include "worksheets/questionnumbers.h"
#include "worksheets/rowsneeded.h"

#include <algorithm>

namespace MissingNumbers {

namespace E = Elements;

namespace {

const QString OperationKey = QStringLiteral("Operation");
const QString BlankKey = QStringLiteral("Blank");
// Indexed by BlankPlace Answer, First and Second, so a name's position is the enum value
// ReadSentence rebuilds.
const QStringList BlankNames = {QStringLiteral("Answer"), QStringLiteral("First"), QStringLiteral("Second")};

// Labels holds every label of one question, number and answer included; Lines holds the four sides
// of its blank.
const QString* const Labels[] = {&E::Number, &E::FirstNum, &E::Operand, &E::SecondNum,
                                 &E::EqualSign, &E::Result, &E::Answer};
const QString* const Lines[] = {&E::BlankTop, &E::BlankBottom, &E::BlankLeft, &E::BlankRight};

// Bounded to 0..MaxQuestions, so loops never pass the elements LoadControls created.
int QuestionCount(const clsWorkSheetSettings& ws) { return std::clamp<int>(ws.Page().intQuestions, 0, MaxQuestions); }

// The elements of one sentence, in written order.
struct SentenceElements {
    PageElement& first;
    PageElement& operand;
    PageElement& second;
    PageElement& equal;
    PageElement& result;
    PageElement& answer;
};

// References into the page's labels for question i, in the order the sentence is written.
SentenceElements ElementsOf(PageModel& page, int i)
{
    return {page.label(E::FirstNum, i), page.label(E::Operand, i), page.label(E::SecondNum, i),
            page.label(E::EqualSign, i), page.label(E::Result, i), page.label(E::Answer, i)};
}

// First and Second pick their own labels; Answer, and any other place, picks the result, since the
// answer is the sentence's result.
PageElement& NumberAt(SentenceElements& q, BlankPlace place)
{
    switch (place) {
    case BlankPlace::First:
        return q.first;
    case BlankPlace::Second:
        return q.second;
    default:
        return q.result;
    }
}

// The width of the widest number a blank may hold, measured on the answer
// label in its font.
double BlankWidth(PageElement& answer, int largest)
{
    // Sets the caption to one 8 per digit of largest, reads the width, then puts the caption back.
    // Example: largest 100 is measured as "888".
    const QString caption = answer.Caption;
    answer.SetCaption(QString(QString::number(largest).size(), QLatin1Char('8')));
    const double width = answer.Width;
    answer.SetCaption(caption);
    return width;
}

// Sentence i's widths laid end to end, the blank counted as blankWidth
// with a gap of half an equal sign either side inside its box.
double SentenceWidth(SentenceElements q, BlankPlace blank, double blankWidth)
{
    // u is half an equal sign. Four gaps of u separate the five parts, and the blank adds 2u
    // inside its box. Example: with an equal sign 6 wide, u is 3 and the gaps come to 12.
    const double u = q.equal.Width / 2;
    double width = 4 * u + q.operand.Width + q.equal.Width;
    for (BlankPlace place : {BlankPlace::First, BlankPlace::Second, BlankPlace::Answer})
        width += place == blank ? blankWidth + 2 * u : NumberAt(q, place).Width;
    return width;
}

} // namespace

void LoadControls(PageModel& page)
{
    AddDesignLabel(page, E::Number, 9, AlignLeft, ColorBlack);
    for (const QString* name : {&E::FirstNum, &E::SecondNum, &E::Result})
        AddDesignLabel(page, *name, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, E::Answer, 9, AlignLeft, ColorRed);
    AddDesignLabel(page, E::Operand, 9, AlignLeft, ColorBlack);
    // The equal sign's caption is set on the question 1 label, before the copies for questions 2
    // on are made.
    if (PageElement* equal = AddDesignLabel(page, E::EqualSign, 9, AlignLeft, ColorBlack))
        equal->SetCaption(QStringLiteral("="));
    for (const QString* name : Lines)
        AddDesignLine(page, *name, QStringLiteral("1"));
    // The tag is set on question 1's answer label before it is copied.
    if (PageElement* answer = page.Find(E::Answer, 1))
        SetTagValue(*answer, QStringLiteral("AnswerColor"), QStringLiteral("True"));
    // The design elements are question 1; questions 2 to MaxQuestions are created from them only
    // after they are fully set up.
    for (const QString* name : Labels)
        for (int i = 2; i <= MaxQuestions; ++i)
            page.CreateFromTemplate(*name, i);
    for (const QString* name : Lines)
        for (int i = 2; i <= MaxQuestions; ++i)
            page.CreateFromTemplate(*name, i);
}

void WriteSentence(PageModel& page, int i, const Sentence& s, const OperationSigns& signs)
{
    SentenceElements q = ElementsOf(page, i);
    // All three numbers are written, the blank one included; FinalLayout hides the blank label,
    // and the answer label carries its value.
    q.first.SetCaption(QString::number(s.First));
    q.operand.SetCaption(ArithmeticOperationSign(int(s.Operation), signs));
    q.second.SetCaption(QString::number(s.Second));
    q.result.SetCaption(QString::number(s.Result));
    q.answer.SetCaption(QString::number(s.Missing()));
    // The operation and blank are kept in the first number's tag, so the sentence can be rebuilt
    // from the page alone by ReadSentence.
    SetTagValue(q.first, OperationKey, ArithmeticOperationName(int(s.Operation)));
    SetTagValue(q.first, BlankKey, BlankNames[int(s.Blank)]);
}

std::optional<Sentence> ReadSentence(const PageModel& page, int i)
{
    // Gives nullopt when a label is absent or the tags name no known operation or blank. Captions
    // go through toInt, so a caption that isn't a number reads as 0.
    const PageElement* first = page.Find(E::FirstNum, i);
    const PageElement* second = page.Find(E::SecondNum, i);
    const PageElement* result = page.Find(E::Result, i);
    if (!first || !second || !result)
        return std::nullopt;
    const std::optional<int> operation = ArithmeticOperationFromName(GetTagValue(*first, OperationKey));
    const int blank = BlankNames.indexOf(GetTagValue(*first, BlankKey));
    if (!operation || blank < 0)
        return std::nullopt;
    return Sentence{QuickFactOperation(*operation), first->Caption.toInt(), second->Caption.toInt(),
                    result->Caption.toInt(), BlankPlace(blank)};
}

void Generate(PageModel& page, clsWorkSheetSettings& ws, MissingNumbersOptions& options,
              const WorksheetEnvironment& env)
{
    // The surface stays hidden while everything is rewritten; FinalLayout shows it again.
    page.HideSurface();
    const std::vector<Sentence> sentences = DrawSentences(options);
    // The page gets the number of sentences actually drawn, not options.Questions.
    ws.Page().intQuestions = int16_t(sentences.size());
    // All 60 questions are hidden so none are left over from a longer earlier sheet.
    for (int i = 1; i <= MaxQuestions; ++i) {
        for (const QString* name : Labels)
            page.label(*name, i).Hide();
        for (const QString* name : Lines)
            page.line(*name, i).Hide();
    }
    for (int i = 1; i <= int(sentences.size()); ++i)
        WriteSentence(page, i, sentences[size_t(i - 1)], env.Signs);
    FinalLayout(page, ws, options);
}

void FinalLayout(PageModel& page, clsWorkSheetSettings& ws, MissingNumbersOptions& options)
{
    clsPage& sheet = ws.Page();
    const int n = QuestionCount(ws);
    page.HideSurface();
    // With no questions nothing is laid out; the surface is only shown again.
    if (n == 0) {
        page.ShowSurface();
        return;
    }
    // One blank width, taken from the largest missing value the options allow, is used for every
    // question, so all blanks match.
    const double blankWidth = BlankWidth(page.label(E::Answer, 1), LargestMissing(options));

    // As many sentences to a row as the widest leaves room for, at most
    // four; a fact family keeps to whole rows or row pairs.
    double widest = 0;
    for (int i = 1; i <= n; ++i)
        if (const std::optional<Sentence> s = ReadSentence(page, i))
            widest = std::max(widest, SentenceWidth(ElementsOf(page, i), s->Blank, blankWidth));
    // perRow is the work space width divided by widest + 18 + 9, bounded 1..4. Example: width 500
    // and widest 100 give 500 / 127 = 3.9, so 3, which fact families lower to 2.
    const double numberRoom = 18;
    int perRow = std::clamp(int(sheet.sngWrkSpcWidth / (widest + numberRoom + 9)), 1, FamilySize);
    if (options.FactFamilies && perRow == 3)
        perRow = 2;
    // Four to a row without families falls to two when there are 20 questions or fewer.
    if (!options.FactFamilies && perRow == FamilySize && n <= 20)
        perRow = 2;   // a short sheet reads better in two columns
    sheet.intQuestionsPerRow = int16_t(perRow);
    sheet.intRowsPerPage = RowsNeeded(n, perRow);
    page.ClearDrawings();

    NumberGrid grid;
    grid.questions = n;
    grid.perRow = perRow;
    grid.numbering = sheet.intNumbering;
    grid.left = sheet.sngWrkSpcLeft;
    grid.top = sheet.sngWrkSpcTop;
    grid.width = sheet.sngWrkSpcWidth;
    grid.height = sheet.sngWrkSpcHeight;
    grid.rows = sheet.intRowsPerPage;
    grid.circleColor = ws.Font().lngColor;
    LayoutQuestionNumbers(page, E::Number, grid);
    // The page's numbering is copied back so the options report what the page shows.
    options.Numbering = sheet.intNumbering;

    for (int i = 1; i <= n; ++i) {
        const std::optional<Sentence> s = ReadSentence(page, i);
        SentenceElements q = ElementsOf(page, i);
        const PageElement& number = page.label(E::Number, i);
        const double top = number.Top;
        const double u = q.equal.Width / 2;
        // Each sentence starts 9 to the right of its number's centre.
        double x = number.Left + number.Width / 2 + 9;
        // An unreadable sentence hides none of its parts and gets no blank lines, because s is
        // empty.
        const BlankPlace blank = s ? s->Blank : BlankPlace::Answer;
        double slotLeft = x;
        double slotRight = x;
        for (PageElement* part : {&q.first, &q.operand, &q.second, &q.equal, &q.result}) {
            // The blank's number is hidden and the answer label is centred in its slot. Example: a
            // slot 30 wide and an answer 12 wide give an offset of 9.
            if (s && part == &NumberAt(q, blank)) {
                part->Hide();
                slotLeft = x;
                slotRight = x + blankWidth + 2 * u;
                // The key's number sits in the middle of the blank.
                q.answer.Move(slotLeft + (slotRight - slotLeft - q.answer.Width) / 2, top);
                x = slotRight + u;
                continue;
            }
            part->Move(x, top);
            part->Show();
            x += part->Width + u;
        }
        // The box reaches 0.75 above the labels' top and 0.25 below the answer's bottom.
        const double boxTop = top - 0.75;
        const double boxBottom = top + q.answer.Height + 0.25;
        page.line(E::BlankBottom, i).SetLine(slotLeft, boxBottom, slotRight, boxBottom);
        page.line(E::BlankTop, i).SetLine(slotLeft, boxTop, slotRight, boxTop);
        page.line(E::BlankLeft, i).SetLine(slotLeft, boxTop, slotLeft, boxBottom);
        page.line(E::BlankRight, i).SetLine(slotRight, boxTop, slotRight, boxBottom);
        const bool box = options.Style == BlankStyle::Box;
        // Every readable sentence gets the bottom line, which alone is the Line style; the other
        // three sides appear only with Box.
        page.line(E::BlankBottom, i).SetVisible(s.has_value());
        for (const QString* side : {&E::BlankTop, &E::BlankLeft, &E::BlankRight})
            page.line(*side, i).SetVisible(s && box);
    }
    page.ShowSurface();
}

void Answers(PageModel& page, const clsWorkSheetSettings& ws)
{
    for (int i = 1; i <= QuestionCount(ws); ++i)
        page.label(E::Answer, i).Show();
}

void ClearAnswers(PageModel& page, const clsWorkSheetSettings& ws)
{
    // An element named picChange is hidden too, if the page has one.
    if (PageElement* editor = page.Find(QStringLiteral("picChange")))
        editor->Hide();
    for (int i = 1; i <= QuestionCount(ws); ++i)
        page.label(E::Answer, i).Hide();
}

// For questions 1 to n, capped at 60, gathers the shown parts and the answer label. The answer is
// tied to its blank's bottom line only when both exist.
std::vector<QuestionParts> FitParts(const PageModel& page, int n)
{
    std::vector<QuestionParts> questions;
    for (int i = 1; i <= std::min(n, MaxQuestions); ++i) {
        QuestionParts question;
        question.AddShown(page, {E::Number, E::FirstNum, E::Operand, E::SecondNum, E::EqualSign, E::Result,
                                 E::BlankTop, E::BlankBottom, E::BlankLeft, E::BlankRight},
                          i);
        if (const PageElement* answer = page.Find(E::Answer, i)) {
            question.Add(*answer, true);
            if (const PageElement* line = page.Find(E::BlankBottom, i))
                question.AddAnswerRoom(*line, *answer);
        }
        questions.push_back(std::move(question));
    }
    return questions;
}

} // namespace MissingNumbers
