#include "files/worksheetfilesense.h"

#include "files/worksheetfilerecord.h"
#include "page/pageelement.h"
#include "page/pagemodel.h"
#include "worksheets/worksheetdocument.h"

#include <QCoreApplication>
#include <QHash>

#include <cmath>

namespace {

namespace V = FileValue;

QString Named(const ControlRecord& control)
{
    return QStringLiteral("%1(%2)").arg(control.Name.left(40)).arg(control.Index);
}

// Within limit either way, and a number at all.
bool Within(double value, double limit) { return std::isfinite(value) && std::abs(value) <= limit; }

QString SettingsProblem(const WorksheetFileRecord& record, double extent)
{
    const int sizes[] = {V::FontSize, V::BMargin, V::LMargin, V::PaperHeight, V::PaperWidth, V::RMargin,
                         V::TMargin, V::WrkSpcCenterH, V::WrkSpcCenterW, V::WrkSpcHeight, V::WrkSpcLeft,
                         V::WrkSpcTop, V::WrkSpcWidth};
    for (const int index : sizes) {
        bool ok = true;
        const float value = record.Values[size_t(index)].ToSingle(&ok);
        // Paper sizes are kept in finer units than the page; all of them
        // stay far below this on any paper.
        if (ok && !Within(value, 100000))
            return QCoreApplication::translate("Files", "setting %1 is %2, far beyond any page").arg(index).arg(double(value));
    }
    for (const int index : {V::WrkSpcHeight, V::WrkSpcWidth, V::WrkSpcLeft, V::WrkSpcTop}) {
        bool ok = true;
        const float value = record.Values[size_t(index)].ToSingle(&ok);
        if (ok && !Within(value, extent))
            return QCoreApplication::translate("Files", "the work space (setting %1) is %2, off the page").arg(index).arg(double(value));
    }
    for (const int index : {V::Questions, V::QuestionsPerRow, V::RowsPerPage}) {
        bool ok = true;
        const int16_t value = record.Values[size_t(index)].ToInteger(&ok);
        if (ok && (value < 0 || value > 1000))
            return QCoreApplication::translate("Files", "setting %1 gives %2 questions, rows or questions in a row").arg(index).arg(value);
    }
    return QString();
}

QString ControlProblem(const ControlRecord& c, double extent)
{
    if (c.Caption.size() > MaxControlTextChars || c.Text.size() > MaxControlTextChars
        || c.Tag.size() > MaxControlTextChars)
        return QCoreApplication::translate("Files", "control %1 carries a text of %2 characters")
            .arg(Named(c))
            .arg(std::max({c.Caption.size(), c.Text.size(), c.Tag.size()}));
    for (const double value : {double(c.Left), double(c.Top), c.Width, c.Height, double(c.X1), double(c.X2),
                               double(c.Y1), double(c.Y2)})
        if (!Within(value, extent))
            return QCoreApplication::translate("Files", "control %1 is placed or sized at %2, off the page").arg(Named(c)).arg(value);
    if (!std::isfinite(c.FontSize) || c.FontSize < 0 || c.FontSize > 1000)
        return QCoreApplication::translate("Files", "control %1 has a font size of %2").arg(Named(c)).arg(double(c.FontSize));
    return QString();
}

}  // namespace

QString WorksheetRecordProblem(const WorksheetFileRecord& record, const WorksheetDocument& fresh)
{
    const PageModel& page = fresh.page();
    // Any page this program lays out, with room for elements parked beside it.
    const double extent = 4 * std::max({page.SurfaceWidth(), page.SurfaceHeight(), 1008.0});
    QString problem = SettingsProblem(record, extent);
    if (!problem.isEmpty())
        return problem;

    // The controls a worksheet of this type holds, by name, and their kind.
    // Indexes are left aside: the page's elements come and go with the
    // questions.
    QHash<QString, QString> kinds;
    for (const PanelControl& control : fresh.PanelControls())
        kinds.insert(control.Name, control.Kind);
    for (const PageElement* element : page.Elements())
        kinds.insert(element->Name, ElementKindName(element->Kind));

    const auto& controls = record.Controls.Elements;
    const int count = std::min<int>(record.ControlCount(), int(controls.size()));
    int known = 0;
    for (int i = 0; i < count; ++i) {
        const ControlRecord& control = controls[size_t(i)];
        problem = ControlProblem(control, extent);
        if (!problem.isEmpty())
            return problem;
        const auto kind = kinds.constFind(control.Name);
        if (kind == kinds.cend())
            continue;
        if (*kind != control.TypeName)
            return QCoreApplication::translate("Files", "control %1 is a %2 where a %3 belongs")
                .arg(Named(control), control.TypeName.left(40), *kind);
        ++known;
    }
    // A file of an older version may hold a control since dropped, but one
    // whose controls are mostly foreign was written for another type.
    if (known * 2 < count)
        return QCoreApplication::translate("Files", "of its %1 controls, only %2 belong to a %3 worksheet")
            .arg(count)
            .arg(known)
            .arg(record.WorksheetType.left(40));
    return QString();
}
