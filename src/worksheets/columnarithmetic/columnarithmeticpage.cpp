/*
 * Builds the page elements of a Column Arithmetic sheet, finds them again, and writes questions
 * and their keys onto them. LoadControls makes one design element per array and copies it up to
 * MaxQuestions times its per-question count. At then finds an element through an ElementTable,
 * which is a QObject child of the page built on first use and cached for the page last asked
 * about. WriteQuestion sets the numbers, sign and operation tag, then WriteKey reads them back
 * through ReadQuestion, so the key is computed from what the labels hold.
 */
#include "worksheets/columnarithmetic/columnarithmeticpage.h"

#include "page/colors.h"
#include "page/pagemodel.h"
#include "page/pagetag.h"
#include "worksheets/designelements.h"
#include "worksheets/operationnames.h"

#include <QPointer>
#include <map>
#include <vector>

namespace ColumnArithmetic {

namespace E = Elements;

namespace {

// Tag key on the First label that names the operation; ReadQuestion takes the operation from this
// tag, not from the sign label's text.
const QString OperationKey = QStringLiteral("Operation");

// One element array and how many of its elements each question owns; Arrays lists every array that
// LoadControls copies and the table indexes.
struct Array {
    const QString* name;
    int count;
};
// An array with count c has indices 1 to MaxQuestions * c, so Partial runs to 180 and GridLine to
// 1200.
const Array Arrays[] = {{&E::Number, 1},           {&E::First, 1},        {&E::Second, 1},
                        {&E::Sign, 1},             {&E::Answer, 1},       {&E::Bar, 1},
                        {&E::Partial, PartialSlots}, {&E::PartialLine, PartialSlots}, {&E::Carry, CarrySlots},
                        {&E::CarryBox, CarryBoxSlots}, {&E::GridLine, GridSlots}};

// Tags the array's design element (index 1) for the answer colour; a missing element is passed
// over.
void MarkAnswer(PageModel& page, const QString& name)
{
    if (PageElement* answer = page.Find(name, 1))
        SetTagValue(*answer, QStringLiteral("AnswerColor"), QStringLiteral("True"));
}

// Parses a caption as a whole number, ignoring surrounding blanks; text that does not parse, a
// negative, or anything above twelve nines gives nothing.
std::optional<int64_t> Whole(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.trimmed().toLongLong(&ok);
    if (!ok || value < 0 || value > 999999999999LL)
        return std::nullopt;
    return int64_t(value);
}

// The elements of every array, found once per page and gone with it.
class ElementTable : public QObject {
public:
    // Object name by which TableOf and LoadControls find the table among the page's children.
    static constexpr const char* Name = "ColumnArithmeticElements";

    // Looks up every index of every array once. Slot 0 of each vector stays null so an index maps
    // straight to its position. The table becomes the page's child only after the lookups, so Qt
    // deletes it with the page.
    explicit ElementTable(PageModel& page)
    {
        setObjectName(QLatin1String(Name));
        for (const Array& array : Arrays) {
            std::vector<PageElement*>& elements = mElements[array.name];
            elements.assign(size_t(MaxQuestions * array.count + 1), nullptr);
            for (int i = 1; i <= MaxQuestions * array.count; ++i)
                elements[size_t(i)] = page.Find(*array.name, i);
        }
        setParent(&page);
    }

    // Keyed by the address of the QString, not its text, so only the Elements constants themselves
    // match; any other string, an index below 1, or one past the array gives null.
    PageElement* find(const QString& array, int index) const
    {
        const auto it = mElements.find(&array);
        if (it == mElements.end() || index < 1 || index >= int(it->second.size()))
            return nullptr;
        return it->second[size_t(index)];
    }

    // Hides each found element that is visible; indices the page lacked are null and skipped.
    void hideAll() const
    {
        for (const auto& [name, elements] : mElements)
            for (PageElement* element : elements)
                if (element && element->Visible)
                    element->Hide();
    }

private:
    // Elements of each array by index, keyed by the address of the array's name.
    std::map<const QString*, std::vector<PageElement*>> mElements;
};

// The table of the page used last, kept while that page lives.
const ElementTable* TableOf(PageModel& page)
{
    // The cache is reused only while the same page is asked for and its table still lives; the
    // QPointer turns null once the table is deleted, by the page or by LoadControls, so a deleted
    // table is not returned.
    static PageModel* lastPage = nullptr;
    static QPointer<ElementTable> last;
    if (lastPage == &page && last)
        return last;
    ElementTable* table = nullptr;
    // Otherwise an existing table among the page's children is taken, the last one if several, and
    // a new one is built only if none is found.
    for (QObject* child : page.children())
        if (child->objectName() == QLatin1String(ElementTable::Name))
            table = static_cast<ElementTable*>(child);
    if (!table)
        table = new ElementTable(page);
    lastPage = &page;
    last = table;
    return table;
}

} // namespace

PageElement& At(const PageModel& page, const QString& array, int index)
{
    // The const is cast away because the first call may build the table and parent it to the page.
    PageModel& model = const_cast<PageModel&>(page);
    if (PageElement* element = TableOf(model)->find(array, index))
        return *element;
    // Elements the table lacks, or asked for with a string other than the Elements constant, are
    // looked up on the page directly.
    return model.element(array, index);
}

void LoadControls(PageModel& page)
{
    // Index 1 of each array is the design element the copies are made from; the key labels Answer,
    // Partial and Carry are drawn in red.
    AddDesignLabel(page, E::Number, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, E::First, 9, AlignRight, ColorBlack);
    AddDesignLabel(page, E::Second, 9, AlignRight, ColorBlack);
    AddDesignLabel(page, E::Sign, 9, AlignLeft, ColorBlack);
    AddDesignLabel(page, E::Answer, 9, AlignRight, ColorRed);
    AddDesignLabel(page, E::Partial, 9, AlignRight, ColorRed);
    AddDesignLabel(page, E::Carry, 6, AlignCenter, ColorRed);
    AddDesignLine(page, E::Bar, QStringLiteral("1"));
    AddDesignLine(page, E::PartialLine, QStringLiteral("1"));
    AddDesignLine(page, E::CarryBox, QStringLiteral("1"));
    AddDesignLine(page, E::GridLine, QStringLiteral("1"));
    // Before the copies, so that every key label carries the mark.
    for (const QString* name : {&E::Answer, &E::Partial, &E::Carry})
        MarkAnswer(page, *name);
    // Copies start at index 2 because index 1 is the design element just made; an array with count
    // c is filled up to MaxQuestions * c.
    for (const Array& array : Arrays)
        for (int i = 2; i <= MaxQuestions * array.count; ++i)
            page.CreateFromTemplate(*array.name, i);
    // Elements made since a table was taken are not in it.
    for (QObject* child : page.children())
        if (child->objectName() == QLatin1String(ElementTable::Name))
            delete child;
}

void HideQuestionElements(PageModel& page)
{
    TableOf(page)->hideAll();
}

// Works out the regrouped columns itself; a caller writing several boxes of one question uses the
// other overload so it is done once.
QString CarryText(const ColumnQuestion& question, int column)
{
    return CarryText(question, RegroupedColumns(question), column);
}

QString CarryText(const ColumnQuestion& question, const std::vector<bool>& regrouped, int column)
{
    // Box c shows something only when column c - 1 (0 being the ones) regrouped; boxes below 1 or
    // past the columns the numbers have are empty.
    if (column < 1 || column > int(regrouped.size()) || !regrouped[size_t(column - 1)])
        return QString();
    if (question.Operation == ColumnOperation::Addition)
        return QStringLiteral("1");
    // The digit written over the one that lent: a 0 that lends has first
    // borrowed itself and keeps 9.
    int64_t place = 1;
    // place = 10^column picks the first number's digit in column c, and (digit + 9) % 10 lowers it
    // by one with 0 giving 9: for 503 - 7 the ones and tens both borrow, so box 1 shows 9 and box
    // 2 shows 4.
    for (int c = 0; c < column; ++c)
        place *= 10;
    const int digit = int((question.First / place) % 10);
    return QString::number((digit + 9) % 10);
}

void WriteKey(PageModel& page, int i)
{
    // The key is taken from the labels, not from a passed question, so it matches what the page
    // shows; unreadable labels leave the key as it was.
    const std::optional<ColumnQuestion> question = ReadQuestion(page, i);
    if (!question)
        return;
    At(page, E::Answer, i).SetCaption(QString::number(Answer(*question)));
    const std::vector<int64_t> partials = PartialProducts(*question);
    // Every slot is written and unused ones are emptied, so a previous question's partials do not
    // linger; question 2's slots are indices 4 to 6.
    for (int k = 0; k < PartialSlots; ++k)
        At(page, E::Partial, Slot(i, PartialSlots, k))
            .SetCaption(k < int(partials.size()) ? QString::number(partials[size_t(k)]) : QString());
    const std::vector<bool> regrouped = RegroupedColumns(*question);
    // Carry boxes 1 to CarrySlots, with the regrouped columns computed once for all of them.
    for (int k = 0; k < CarrySlots; ++k)
        At(page, E::Carry, Slot(i, CarrySlots, k)).SetCaption(CarryText(*question, regrouped, k + 1));
}

void WriteQuestion(PageModel& page, int i, const ColumnQuestion& question, const OperationSigns& signs)
{
    PageElement& first = At(page, E::First, i);
    first.SetCaption(QString::number(question.First));
    At(page, E::Second, i).SetCaption(QString::number(question.Second));
    At(page, E::Sign, i).SetCaption(ArithmeticOperationSign(int(question.Operation), signs));
    // The tag must be set before WriteKey, which reads the operation back from it.
    SetTagValue(first, OperationKey, OperationName(question.Operation));
    WriteKey(page, i);
}

std::optional<ColumnQuestion> ReadQuestion(const PageModel& page, int i)
{
    const PageElement* first = &At(page, E::First, i);
    const PageElement* second = &At(page, E::Second, i);
    // An unreadable tag or caption, or an operation number at or above ColumnOperationCount, gives
    // nothing.
    const std::optional<int> operation = ArithmeticOperationFromName(GetTagValue(*first, OperationKey));
    const std::optional<int64_t> a = Whole(first->Caption);
    const std::optional<int64_t> b = Whole(second->Caption);
    if (!operation || *operation >= ColumnOperationCount || !a || !b)
        return std::nullopt;
    return ColumnQuestion{ColumnOperation(*operation), *a, *b};
}

} // namespace ColumnArithmetic
