/*
 * Builds the first tab of the Hundred Table window: two number boxes, for the start and the step,
 * each with its label and a plus-minus picture, placed above the buttons that addButtons adds.
 * Typing in either box passes its raw text to the HundredTableDocument at once. showOptions writes
 * the document's texts back through showText, which leaves a box alone when it already holds that
 * text.
 */
#include "worksheets/ui/hundredtableform.h"
#include "worksheets/ui/formcontrols.h"

#include "ui/icons.h"
#include "worksheets/ui/numberbox.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// A centred box that accepts a minus sign, starts at "1" and carries index 0. Its field name is
// the translated caption without its last character, so "Start at:" becomes "Start at".
NumberBox* StartBox(QWidget* parent, const char* name, const char* caption, const char* tip)
{
    auto* box = new NumberBox(parent);
    box->setObjectName(QLatin1String(name));
    box->setProperty("index", 0);
    box->setAllowMinus(true);
    box->setMaxLength(HundredTableBoxLength);
    box->setFocusSelection(9);
    box->setAlignment(Qt::AlignCenter);
    box->setMaximumWidth(52);
    box->setText(QStringLiteral("1"));
    box->setToolTip(QCoreApplication::translate("HundredTableForm", tip));
    // chopped(1) removes the final character, which here is the colon of the caption.
    box->setFieldName(QCoreApplication::translate("HundredTableForm", caption).chopped(1).trimmed());
    return box;
}

// The small picture beside a box: it takes numbers below zero too.
QLabel* PosNegPicture(QWidget* parent, int index)
{
    auto* picture = new QLabel(parent);
    picture->setObjectName(QStringLiteral("imgPosNeg"));
    picture->setProperty("index", index);
    picture->setPixmap(OwnIcon(QStringLiteral("plus-minus")).pixmap(QSize(18, 18)));
    return picture;
}

}  // namespace

HundredTableForm::HundredTableForm(QWidget* parent)
    : NumberTableForm(std::make_unique<HundredTableDocument>(WorksheetEnvironment()), true, parent)
{
    setObjectName(QStringLiteral("frmHundredTable"));
    auto* column = new QVBoxLayout(fraTab[0]);
    column->setContentsMargins(4, 6, 4, 4);
    column->setSpacing(4);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(4);
    grid->setVerticalSpacing(4);
    txtStartAt = StartBox(fraTab[0], "txtStartAt", QT_TR_NOOP("Start at:"), QT_TR_NOOP("Number to start from."));
    txtIncrementBy = StartBox(fraTab[0], "txtIncrementBy", QT_TR_NOOP("Increment by:"),
                              QT_TR_NOOP("Amount to increment by."));
    // Pairs each caption with its label name and box, so the loop builds both rows the same way;
    // the captions match those given to StartBox.
    const struct {
        const char* caption;
        const char* name;
        NumberBox* box;
    } rows[] = {{QT_TR_NOOP("Start at:"), "lblStartAt", txtStartAt},
                {QT_TR_NOOP("Increment by:"), "lblIncrementBy", txtIncrementBy}};
    // Row r holds the label in column 0, the box in column 1 and the picture, with index r, in
    // column 2.
    for (int row = 0; row < 2; ++row) {
        auto* label = new QLabel(tr(rows[row].caption), fraTab[0]);
        label->setObjectName(QLatin1String(rows[row].name));
        label->setBuddy(rows[row].box);
        grid->addWidget(label, row, 0);
        grid->addWidget(rows[row].box, row, 1);
        imgPosNeg.append(PosNegPicture(fraTab[0], row));
        grid->addWidget(imgPosNeg.last(), row, 2);
    }
    // Only the empty column 3 stretches, so the three used columns keep their natural widths.
    grid->setColumnStretch(3, 1);
    // The text goes to the document unparsed on every change, including part-typed values such as
    // a lone minus sign.
    connect(txtStartAt, &QLineEdit::textChanged, this,
            [this](const QString& text) { hundredTable().SetStartText(text); });
    connect(txtIncrementBy, &QLineEdit::textChanged, this,
            [this](const QString& text) { hundredTable().SetStepText(text); });
    column->addLayout(grid);
    column->addSpacing(8);
    addButtons(column);
    column->addStretch();
}

// showText changes a box only when its text differs, so no textChanged signal fires and the cursor
// stays where it was.
void HundredTableForm::showOptions()
{
    showText(txtStartAt, hundredTable().options().StartAt);
    showText(txtIncrementBy, hundredTable().options().IncrementBy);
}
