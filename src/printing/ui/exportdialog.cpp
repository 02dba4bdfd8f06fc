/*
 * Builds the PDF export dialog in one of two modes and reads the user's choices back from it.
 * Class set mode adds a version count, a pupils' names box and a button that reads names from a
 * file. Both modes have four answer-key options and Export, Cancel and Help buttons. namesChanged
 * keeps the version count in step with the names typed, and request gathers versions, names and
 * the key option into a ClassSetRequest without exporting anything.
 */
#include "printing/ui/exportdialog.h"

#include "diagnostics/dialogs.h"
#include "diagnostics/ui/helpcommands.h"
#include "settings/globals.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

frmExportPdf::frmExportPdf(Mode mode, QWidget* parent) : QDialog(parent), mMode(mode)
{
    const bool classSet = mode == Mode::ClassSet;
    setObjectName(QStringLiteral("frmExportPdf"));
    setWindowTitle(classSet ? tr("Export Class Set") : tr("Export as PDF"));
    auto* layout = new QVBoxLayout(this);

    // Outside class set mode these widgets are never made, so spnVersions and txtNames stay null
    // and request falls back to one version with no names.
    if (classSet) {
        auto* versions = new QGroupBox(tr("Versions"), this);
        auto* form = new QFormLayout(versions);
        spnVersions = new QSpinBox(versions);
        spnVersions->setObjectName(QStringLiteral("spnVersions"));
        spnVersions->setRange(1, MaxClassSetVersions);
        spnVersions->setValue(1);
        spnVersions->setToolTip(tr("How many different worksheets to make."));
        form->addRow(tr("&Different worksheets:"), spnVersions);
        txtNames = new QPlainTextEdit(versions);
        txtNames->setObjectName(QStringLiteral("txtNames"));
        txtNames->setPlaceholderText(tr("One pupil's name a line (optional)"));
        txtNames->setToolTip(tr("Each worksheet then carries its pupil's name after \"Name:\"."));
        txtNames->setTabChangesFocus(true);
        form->addRow(tr("Pupils' &names:"), txtNames);
        cmdReadNames = new QPushButton(tr("&Read Names from File..."), versions);
        cmdReadNames->setObjectName(QStringLiteral("cmdReadNames"));
        lblNameCount = new QLabel(versions);
        auto* namesRow = new QHBoxLayout;
        namesRow->addWidget(cmdReadNames);
        namesRow->addWidget(lblNameCount, 1);
        form->addRow(QString(), namesRow);
        layout->addWidget(versions);
        connect(cmdReadNames, &QPushButton::clicked, this, &frmExportPdf::readNames);
        connect(txtNames, &QPlainTextEdit::textChanged, this, &frmExportPdf::namesChanged);
    }

    auto* keysBox = new QGroupBox(tr("Answer Keys"), this);
    auto* keysLayout = new QVBoxLayout(keysBox);
    // Captions are marked for translation here and translated with tr as each button is made; only
    // the first one differs between the modes.
    const char* captions[] = {classSet ? QT_TR_NOOP("&After each worksheet") : QT_TR_NOOP("&After the worksheet"),
                              QT_TR_NOOP("All at the &end"), QT_TR_NOOP("In a &second PDF"),
                              QT_TR_NOOP("N&o answer keys")};
    auto* group = new QButtonGroup(this);
    // Each button's id in the group, and its index property, is its place in this list, which keys
    // maps straight to AnswerKeyPlacement; all four share the object name optKeys.
    for (int i = 0; i < 4; ++i) {
        optKeys[size_t(i)] = new QRadioButton(tr(captions[i]), keysBox);
        optKeys[size_t(i)]->setObjectName(QStringLiteral("optKeys"));
        optKeys[size_t(i)]->setProperty("index", i);
        group->addButton(optKeys[size_t(i)], i);
        keysLayout->addWidget(optKeys[size_t(i)]);
    }
    // One worksheet: its key after it and at the end are the same.
    optKeys[1]->setVisible(classSet);
    optKeys[0]->setChecked(true);
    layout->addWidget(keysBox);

    auto* buttons = new QDialogButtonBox(this);
    cmdExport = buttons->addButton(tr("E&xport..."), QDialogButtonBox::AcceptRole);
    cmdExport->setObjectName(QStringLiteral("cmdExport"));
    cmdExport->setDefault(true);
    cmdCancel = buttons->addButton(QDialogButtonBox::Cancel);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    QPushButton* help = buttons->addButton(QDialogButtonBox::Help);
    // The Help button opens its page itself; only Export and Cancel close the dialog, through the
    // button box's accepted and rejected signals.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(help, &QPushButton::clicked, this, [] {
        ShowWindowHelp(QStringLiteral("Class Sets and the Command Line.htm"));
    });
    layout->addWidget(buttons);
}

AnswerKeyPlacement frmExportPdf::keys() const
{
    // The first checked option gives the placement; with none checked, the result is AfterEach.
    for (int i = 0; i < 4; ++i)
        if (optKeys[size_t(i)]->isChecked())
            return AnswerKeyPlacement(i);
    return AnswerKeyPlacement::AfterEach;
}

ClassSetRequest frmExportPdf::request() const
{
    ClassSetRequest request;
    request.keys = keys();
    request.versions = spnVersions ? spnVersions->value() : 1;
    if (txtNames) {
        request.names = PupilNames(txtNames->toPlainText());
        // A name for every pupil: as many versions as names.
        if (!request.names.isEmpty())
            request.versions = int(request.names.size());
    }
    return request;
}

void frmExportPdf::namesChanged()
{
    // Runs on every edit of the names box. While any name is there, the spin box is disabled and
    // shows the count capped at MaxClassSetVersions; clearing the names enables it again at its
    // last value.
    const int count = int(PupilNames(txtNames->toPlainText()).size());
    spnVersions->setEnabled(count == 0);
    if (count > 0)
        spnVersions->setValue(std::min(count, MaxClassSetVersions));
    // One name and several names get separate texts; passing count with %n lets translations
    // choose their plural forms.
    lblNameCount->setText(count == 0 ? QString()
                                     : count == 1 ? tr("1 name")
                                                  : tr("%n names", nullptr, count));
}

void frmExportPdf::readNames()
{
    FileDialogRequest request;
    request.caption = tr("Read Names from File");
    request.directory = AppSettings.Folders.MyDocs;
    request.filter = tr("Text Files (*.txt);;All Files (*)");
    const QString path = Dialogs().openFileName(request);
    // An empty path means the file dialog was cancelled, and nothing changes.
    if (path.isEmpty())
        return;
    QString error;
    const std::optional<QStringList> names = ReadPupilNamesFile(path, &error);
    // On a read failure the names box keeps what it had, and the warning shows the path and the
    // error.
    if (!names) {
        ShowMessage(tr("The names could not be read from \"%1\".\n\n%2").arg(path, error),
                    MsgIcon::Warning);
        return;
    }
    // Replacing the text fires textChanged, so namesChanged updates the version count.
    txtNames->setPlainText(names->join(QLatin1Char('\n')));
}
