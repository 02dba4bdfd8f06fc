/*
 * Builds the modal Preferences dialog: seven tabs, each a page holding one frame, plus OK, Cancel
 * and Help buttons. The constructor builds every tab and then calls showOptions, which loads
 * AppSettings.Options and the stored language into the controls. saveOptions reads the controls
 * back, writes the language under LanguageStorePath and accepts. Option groups are QButtonGroups
 * whose button ids are the stored indices, so selectOption and checkedId map directly between
 * widgets and settings. Only the current tab's frame is enabled, and enableCurrentFrame keeps it
 * so on each tab change.
 */
#include "app/preferencesdialog.h"

#include "ui/dialogframe.h"
#include "app/divisionpicture.h"
#include "common/translations.h"
#include "settings/charset.h"
#include "settings/globals.h"
#include "settings/registrysettings.h"
#include "settings/store.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {
// Every explanation label is fixed to this width, and its minimum height is computed for the same
// width.
constexpr int TextWidth = 470;

QLabel* explanation(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setWordWrap(true);
    label->setFixedWidth(TextWidth);
    // The tab pages size themselves without asking wrapped text its height.
    label->setMinimumHeight(label->heightForWidth(TextWidth));
    return label;
}

// One option button of a group: named after the group, its index kept as
// a property and as its id in the group. The first of a group starts
// selected, so a stored value out of range leaves it selected.
QRadioButton* newOption(QButtonGroup* group, int index, const QString& caption, QWidget* parent)
{
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(group->objectName());
    option->setProperty("index", index);
    group->addButton(option, index);
    option->setChecked(index == 0);
    return option;
}

// Selects an option; an index the group does not have changes nothing.
void selectOption(QButtonGroup* group, int index)
{
    if (QAbstractButton* option = group->button(index))
        option->setChecked(true);
}
}  // namespace

PreferencesDialog::PreferencesDialog(QWidget* parent) : QDialog(parent)
{
    SetFixedDialogFrame(this, QStringLiteral("frmOptions"), tr("Preferences"));
    setModal(true);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("tabOptions"));
    m_tabs->setAccessibleName(tr("Preferences"));
    // Every tab caption stays in view: the dialog widens instead of scrolling.
    m_tabs->setUsesScrollButtons(false);
    // The build order sets the tab order and each frame's index in fraTab: Startup is 0 and
    // Language is 6.
    buildStartupTab();
    buildSymbolsTab();
    buildCharactersTab();
    buildFormatsTab();
    buildAnswerColorTab();
    buildScriptsTab();
    buildLanguageTab();

    QPushButton* ok = NewCommandButton(tr("&OK"), QStringLiteral("cmdOK"),
                                tr("Save changes and closes this menu."), this);
    // OK is the default button, so pressing Enter in the dialog saves.
    ok->setDefault(true);
    QPushButton* cancel = NewCommandButton(tr("&Cancel"), QStringLiteral("cmdCancel"),
                                    tr("Cancels changes and closes this menu."), this);
    QPushButton* help = NewCommandButton(tr("&Help"), QStringLiteral("cmdHelp"),
                                  tr("Shows help for this menu."), this);
    connect(ok, &QPushButton::clicked, this, &PreferencesDialog::saveOptions);
    // Cancel only rejects, and nothing is written, because settings change only in saveOptions.
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, &PreferencesDialog::showHelp);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    buttons->addWidget(help);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs);
    layout->addLayout(buttons);
    // SetFixedSize makes the dialog exactly its layout's size hint, so the widest tab row decides
    // its width.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_tabs, &QTabWidget::currentChanged, this, &PreferencesDialog::enableCurrentFrame);
    // It is called once by hand because the connection above only sees later changes. At this
    // point tab 0 is current, so only its frame is enabled.
    enableCurrentFrame();
    // Runs after every tab is built, because it sets controls on all of them.
    showOptions();
}

// Each page holds one frame above a stretch, which keeps the content at the top. The frame records
// its position in fraTab as its index property. The returned layout belongs to the frame, so
// callers reach the frame through its parentWidget.
QVBoxLayout* PreferencesDialog::addTab(const QString& caption)
{
    auto* page = new QWidget(m_tabs);
    auto* frame = new QFrame(page);
    frame->setObjectName(QStringLiteral("fraTab"));
    frame->setProperty("index", int(fraTab.size()));
    auto* pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(frame);
    pageLayout->addStretch();
    fraTab.append(frame);
    m_tabs->addTab(page, caption);
    return new QVBoxLayout(frame);
}

// Buttons get ids 0, 1, 2… in caption order; with captions {A, B} the group has ids 0 and 1, and A
// starts checked. The group is parented to the dialog, and the buttons to the layout's frame.
QButtonGroup* PreferencesDialog::addOptions(QVBoxLayout* layout, const QString& name, const QStringList& captions)
{
    auto* group = new QButtonGroup(this);
    group->setObjectName(name);
    for (int i = 0; i < captions.size(); ++i)
        layout->addWidget(newOption(group, i, captions.at(i), layout->parentWidget()));
    return group;
}

void PreferencesDialog::buildStartupTab()
{
    QVBoxLayout* layout = addTab(tr("Startup Position"));
    // Id 0 means cascade and 1 means do not; showOptions and saveOptions both map Cascade true to
    // id 0.
    optCascadeWorksheets = addOptions(layout, QStringLiteral("optCascadeWorksheets"),
                                      {tr("Cascade Worksheets when Opening"),
                                       tr("Do Not Cascade Worksheets when Opening")});
    layout->addSpacing(8);
    layout->addWidget(explanation(
        tr("Worksheets can be opened in cascade positioning or in the top left corner. Please note "
                       "that if worksheets are not opened in cascade positioning newly opened worksheets will "
                       "hide previously opened worksheets. "),
        layout->parentWidget()));
    layout->addWidget(explanation(
        tr("Tip:  Worksheets can be repositioned by clicking on the title bar and dragging the "
                       "worksheet to a new position. Worksheets may also be cascaded at any time by clicking "
                       "Cascade under the Window menu."),
        layout->parentWidget()));
}

void PreferencesDialog::buildSymbolsTab()
{
    QVBoxLayout* tab = addTab(tr("Symbols"));
    QWidget* frame = tab->parentWidget();
    auto* layout = new QHBoxLayout;
    tab->addLayout(layout);

    // Each option sits beside its picture; a click on the picture chooses it.
    auto addPictureOption = [](QButtonGroup* group, int index, DivisionPicture::Kind kind, QGroupBox* box,
                               QVBoxLayout* boxLayout) {
        auto* row = new QHBoxLayout;
        // The caption is empty; the picture beside the button serves as its label.
        QRadioButton* option = newOption(group, index, QString(), box);
        auto* picture = new DivisionPicture(kind, box);
        // The connection uses option as its context, so it goes away when the option button is
        // destroyed.
        connect(picture, &DivisionPicture::clicked, option, [option] { option->setChecked(true); });
        row->addWidget(option);
        row->addWidget(picture);
        row->addStretch();
        boxLayout->addLayout(row);
        // The picture is returned so that a caller can give it a tooltip, as the horizontal group
        // does.
        return picture;
    };

    auto* horizontal = new QGroupBox(tr("Division (Horizontal)"), frame);
    auto* horizontalLayout = new QVBoxLayout(horizontal);
    // These groups are built by hand rather than through addOptions, because each option needs a
    // picture and they sit in group boxes.
    optDivisionHorizontal = new QButtonGroup(this);
    optDivisionHorizontal->setObjectName(QStringLiteral("optDivisionHorizontal"));
    const QString symbolTip = tr("Addition, Subtraction, Multiplication, and Division");
    addPictureOption(optDivisionHorizontal, 0, DivisionPicture::Kind::DivisionSign, horizontal, horizontalLayout)
        ->setToolTip(symbolTip);
    addPictureOption(optDivisionHorizontal, 1, DivisionPicture::Kind::Colon, horizontal, horizontalLayout)
        ->setToolTip(symbolTip);
    horizontalLayout->addStretch();

    auto* vertical = new QGroupBox(tr("Division (Vertical)"), frame);
    auto* verticalLayout = new QVBoxLayout(vertical);
    optDivisionVertical = new QButtonGroup(this);
    optDivisionVertical->setObjectName(QStringLiteral("optDivisionVertical"));
    addPictureOption(optDivisionVertical, 0, DivisionPicture::Kind::LongDivision, vertical, verticalLayout);
    addPictureOption(optDivisionVertical, 1, DivisionPicture::Kind::BarDivision, vertical, verticalLayout);
    verticalLayout->addStretch();

    layout->addWidget(horizontal);
    layout->addWidget(vertical);
}

void PreferencesDialog::buildCharactersTab()
{
    QVBoxLayout* layout = addTab(tr("Characters"));
    layout->addWidget(explanation(
        tr("Due to differences in character code sets in international versions of Windows, the "
                       "characters for multiplication, subtraction, and division may not display correctly. "
                       "Selecting Use Alternate Characters 1 or 2 below should correct the problem in most "
                       "cases."),
        layout->parentWidget()));
    layout->addSpacing(8);
    // Ids 0 to 2 are stored as AlternateChrs.
    optAlternateCharacters = addOptions(layout, QStringLiteral("optAlternateCharacters"),
                                        {tr("Do Not Use Alternate Characters"),
                                         tr("Use Alternate Characters 1"),
                                         tr("Use Alternate Characters 2")});
}

// Worded for this platform's desktop settings rather than another system's
// control panel.
void PreferencesDialog::buildFormatsTab()
{
    QVBoxLayout* layout = addTab(tr("Formats"));
    layout->addWidget(explanation(
        tr("The number and currency formats can be changed in the region settings of your desktop "
                       "(the Formats of Region & Language in the system settings). "),
        layout->parentWidget()));
    layout->addWidget(explanation(
        tr("Changes that can be made include decimal symbol, digit grouping symbol, negative sign "
                       "symbol, currency symbol, and a lot more. Other symbols can be typed or pasted in to "
                       "provide even more flexibility."),
        layout->parentWidget()));
    layout->addWidget(explanation(
        tr("To make number or currency format changes, simply open the system settings of your "
                       "desktop, then Region & Language. Choose the Formats you want and make the desired "
                       "adjustments, then log out and in again. Worksheets will need to be regenerated for "
                       "changes to take effect."),
        layout->parentWidget()));
}

void PreferencesDialog::buildAnswerColorTab()
{
    QVBoxLayout* layout = addTab(tr("Answer Color"));
    // Ids 0 to 2 are stored as AnswerColor, and 0 is red.
    optAnswerColor = addOptions(layout, QStringLiteral("optAnswerColor"),
                                {tr("Red (Default)"), tr("Black"),
                                 tr("Same Color as Questions")});
}

void PreferencesDialog::buildScriptsTab()
{
    QVBoxLayout* layout = addTab(tr("Scripts"));
    auto* caption = new QLabel(tr("Scripts"), layout->parentWidget());
    cboScript = new QComboBox(layout->parentWidget());
    cboScript->setObjectName(QStringLiteral("cboScript"));
    // Shown in the language shown; the stored name is the item's data.
    for (const QString& script : ScriptNames())
        cboScript->addItem(QCoreApplication::translate("Scripts", script.toUtf8().constData()), script);
    caption->setBuddy(cboScript);
    layout->addWidget(caption);
    layout->addWidget(cboScript);
    layout->addWidget(new QLabel(tr("Changes the font character set."), layout->parentWidget()));
}

void PreferencesDialog::buildLanguageTab()
{
    QVBoxLayout* layout = addTab(tr("Language"));
    QWidget* frame = layout->parentWidget();
    auto* caption = new QLabel(tr("&Language:"), frame);
    cboLanguage = new QComboBox(frame);
    cboLanguage->setObjectName(QStringLiteral("cboLanguage"));
    // Item 0 carries an empty code, which is what gets stored for System default.
    cboLanguage->addItem(tr("System default"), QString());
    // Each language under its own name, so a teacher finds hers in any.
    for (const QString& code : ChoosableLanguages())
        cboLanguage->addItem(LanguageOwnName(code), code);
    caption->setBuddy(cboLanguage);
    layout->addWidget(caption);
    layout->addWidget(cboLanguage);
    layout->addSpacing(8);
    // The choice is only stored here; nothing in this dialog switches the running language.
    layout->addWidget(explanation(tr("Takes effect the next time Tallymoor starts."), frame));
}

void PreferencesDialog::showOptions()
{
    const AppOptions& options = AppSettings.Options;
    // A stored AnswerColor of 5, say, matches no button, so Red (Default), checked at
    // construction, stays selected.
    selectOption(optAlternateCharacters, options.AlternateChrs);
    selectOption(optCascadeWorksheets, options.Cascade ? 0 : 1);
    selectOption(optDivisionHorizontal, options.HorizDivisionStyle);
    selectOption(optDivisionVertical, options.VertDivisionStyle);
    selectOption(optAnswerColor, options.AnswerColor);
    // An empty or unknown script shows no choice.
    cboScript->setCurrentIndex(cboScript->findData(options.Script, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    // An unknown stored language shows System default, as it behaves.
    const QString language =
        QueryValue(QString::fromLatin1(LanguageStorePath), QString::fromLatin1(LanguageStoreName)).text;
    // An unknown code gives -1, and std::max turns it into 0, the System default item; an empty
    // stored text matches item 0 directly.
    cboLanguage->setCurrentIndex(std::max(0, cboLanguage->findData(language)));
}

void PreferencesDialog::enableCurrentFrame()
{
    // Exactly one frame is enabled: the one whose position in fraTab equals the current tab index.
    // This holds because addTab appends frames in tab order.
    for (int i = 0; i < fraTab.size(); ++i)
        fraTab[i]->setEnabled(i == m_tabs->currentIndex());
}

void PreferencesDialog::saveOptions()
{
    AppOptions& options = AppSettings.Options;
    // checkedId is -1 when no button is checked, and Cascade then becomes false.
    options.Cascade = optCascadeWorksheets->checkedId() == 0;
    // Any id other than 0, including -1, is stored as 1, so each style is always 0 or 1.
    options.HorizDivisionStyle = optDivisionHorizontal->checkedId() == 0 ? 0 : 1;
    options.VertDivisionStyle = optDivisionVertical->checkedId() == 0 ? 0 : 1;
    // qMax turns -1 (no checked button) into 0 before the value is narrowed to int16_t.
    options.AlternateChrs = int16_t(qMax(0, optAlternateCharacters->checkedId()));
    options.AnswerColor = int16_t(qMax(0, optAnswerColor->checkedId()));
    // With no script selected, currentData is an invalid variant, and an empty script is stored.
    options.Script = cboScript->currentData().toString();
    // Charset is recomputed from the chosen script on every save, so the two stay consistent.
    options.Charset = SetCharSet(options.Script);
    const QString storePath = QString::fromLatin1(LanguageStorePath);
    // The key is created before SetValue writes the language under it.
    CreateKey(storePath);
    SetValue(storePath, QString::fromLatin1(LanguageStoreName), cboLanguage->currentData().toString());
    // The dialog is accepted only after every value has been written.
    accept();
}

void PreferencesDialog::showHelp()
{
    // The dialog shows no help itself; it emits helpRequested with helpPage() for whatever is
    // connected.
    emit helpRequested(helpPage());
}
