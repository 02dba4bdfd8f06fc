/*
 * A dialog that lists built-in and saved presets and renames, deletes, imports and exports them.
 * The list is rebuilt by reload() from a fresh PresetStore, at start and on every PresetNotifier
 * change. The actions here do not edit rows themselves: they emit that signal after a change
 * succeeds and then select the affected preset by name. Each row carries the preset's stored name,
 * and selected() looks it up again in the store, so an action works on the preset as its file
 * holds it now.
 */
#include "presets/ui/managepresetsdialog.h"

#include "diagnostics/dialogs.h"
#include "presets/presetstore.h"
#include "presets/ui/presetcommands.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardPaths>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Column 0 shows the translated name; this role keeps the stored one that PresetStore::find and
// select match.
constexpr int NameRole = Qt::UserRole;
QString PresetFilter()
{
    return QCoreApplication::translate("ManagePresetsDialog", "Tallymoor Preset (*.json)");
}

}  // namespace

ManagePresetsDialog::ManagePresetsDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmManagePresets"));
    setWindowTitle(tr("Manage Presets"));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Built-in presets come with Tallymoor. Your own are kept in %1.")
                                 .arg(QDir::toNativeSeparators(PresetStore::DefaultFolder())),
                             this);
    intro->setWordWrap(true);
    intro->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(intro);

    auto* row = new QHBoxLayout;
    mList = new QTreeWidget(this);
    mList->setObjectName(QStringLiteral("lstPresets"));
    mList->setAccessibleName(tr("Presets"));
    mList->setColumnCount(3);
    mList->setHeaderLabels({tr("Preset"), tr("Worksheet"), tr("Kind")});
    mList->setRootIsDecorated(false);
    mList->setAllColumnsShowFocus(true);
    mList->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    row->addWidget(mList, 1);

    auto* buttons = new QVBoxLayout;
    // Each button gets its object name, its slot and a place in the column; the ones whose state
    // follows the selection are kept in members.
    const auto button = [this, buttons](const QString& caption, const char* name, void (ManagePresetsDialog::*slot)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(QLatin1String(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, slot);
        buttons->addWidget(b);
        return b;
    };
    mRename = button(tr("&Rename..."), "cmdRename", &ManagePresetsDialog::renameSelected);
    mDelete = button(tr("&Delete"), "cmdDelete", &ManagePresetsDialog::deleteSelected);
    button(tr("&Import..."), "cmdImport", &ManagePresetsDialog::importFile);
    mExport = button(tr("&Export..."), "cmdExport", &ManagePresetsDialog::exportSelected);
    buttons->addStretch();
    row->addLayout(buttons);
    layout->addLayout(row, 1);

    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);

    connect(mList, &QTreeWidget::itemSelectionChanged, this, &ManagePresetsDialog::selectionChanged);
    connect(&PresetNotifier::instance(), &PresetNotifier::changed, this, &ManagePresetsDialog::reload);
    reload();
    // Wide enough for every column, whose texts are longer in some languages.
    int columns = 2 * mList->frameWidth() + mList->verticalScrollBar()->sizeHint().width();
    for (int i = 0; i < mList->columnCount(); ++i) {
        mList->resizeColumnToContents(i);
        columns += mList->columnWidth(i);
    }
    const QMargins margins = layout->contentsMargins();
    // Frame, scroll bar and every column as measured after reload, then the button column, spacing
    // and margins; never narrower than 640, and 420 high.
    resize(std::max(640, columns + buttons->sizeHint().width() + row->spacing() + margins.left() + margins.right()),
           420);
}

void ManagePresetsDialog::reload()
{
    // Remembered by stored name, since clear() deletes the items.
    const QString current = mList->currentItem() ? mList->currentItem()->data(0, NameRole).toString() : QString();
    // Keeps the rebuild from firing selection changes row by row; the buttons are brought up to
    // date once at the end.
    const QSignalBlocker quiet(mList);
    mList->clear();
    PresetStore store;
    for (const Preset& preset : store.all()) {
        auto* item = new QTreeWidgetItem(mList);
        item->setText(0, preset.displayName());
        item->setText(1, PresetTypeName(preset.typeKey));
        item->setText(2, preset.builtIn() ? tr("Built-in") : tr("Yours"));
        item->setData(0, NameRole, preset.name);
        if (!preset.builtIn())
            item->setToolTip(0, QDir::toNativeSeparators(preset.file));
    }
    // When the remembered preset is gone, the buttons follow whatever row is current after the
    // rebuild.
    if (!select(current))
        selectionChanged();
    // Files that cannot be used are said once, each with its name.
    if (!store.problems().isEmpty())
        ShowMessage(store.problems().join(QStringLiteral("\n\n")), MsgIcon::Warning);
}

bool ManagePresetsDialog::select(const QString& name)
{
    // An empty name matches no row.
    for (int i = 0; i < mList->topLevelItemCount() && !name.isEmpty(); ++i)
        if (mList->topLevelItem(i)->data(0, NameRole).toString() == name) {
            mList->setCurrentItem(mList->topLevelItem(i));
            // Called directly, as the blocker in reload may still be in force and the signal would
            // not come.
            selectionChanged();
            return true;
        }
    return false;
}

void ManagePresetsDialog::selectionChanged()
{
    Preset preset;
    const bool any = selected(&preset);
    // Rename and delete are for saved presets only; export is for any.
    mRename->setEnabled(any && !preset.builtIn());
    mDelete->setEnabled(any && !preset.builtIn());
    mExport->setEnabled(any);
}

bool ManagePresetsDialog::selected(Preset* preset) const
{
    const QTreeWidgetItem* item = mList->currentItem();
    if (!item)
        return false;
    PresetStore store;
    // Looked up again by name, so a preset whose file has gone since the last reload counts as
    // unselected.
    const std::optional<Preset> found = store.find(item->data(0, NameRole).toString());
    if (found)
        *preset = *found;
    return found.has_value();
}

void ManagePresetsDialog::renameSelected()
{
    Preset preset;
    if (!selected(&preset) || preset.builtIn())
        return;
    const std::optional<QString> name =
        AskPresetName(this, tr("Rename Preset"), tr("New name of the preset \"%1\":").arg(preset.name), preset.name);
    // Nothing happens on cancel or an unchanged trimmed name; a change of letter case alone still
    // goes to rename.
    if (!name || name->trimmed() == preset.name)
        return;
    PresetStore store;
    QString why;
    if (!store.rename(preset, *name, &why)) {
        ShowMessage(why, MsgIcon::Warning);
        return;
    }
    // The list is not edited here; listeners, this dialog's reload among them, rebuild from the
    // files.
    emit PresetNotifier::instance().changed();
    // Selected by the trimmed name, the form rename stored.
    select(name->trimmed());
}

void ManagePresetsDialog::deleteSelected()
{
    Preset preset;
    if (!selected(&preset) || preset.builtIn())
        return;
    if (ShowMessage(tr("Delete the preset \"%1\"?").arg(preset.name), MsgIcon::Question, MsgButtons::YesNo) !=
        MsgResult::Yes)
        return;
    PresetStore store;
    QString why;
    if (!store.remove(preset, &why)) {
        ShowMessage(why, MsgIcon::Warning);
        return;
    }
    emit PresetNotifier::instance().changed();
}

void ManagePresetsDialog::importFile()
{
    const QString path = Dialogs().openFileName(
        {tr("Import Preset"), QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), PresetFilter()});
    if (path.isEmpty())
        return;
    PresetStore store;
    QString why;
    const std::optional<Preset> imported = store.importFile(path, &why);
    if (!imported) {
        ShowMessage(why, MsgIcon::Warning);
        return;
    }
    emit PresetNotifier::instance().changed();
    // Selected by the stored name, which save trimmed.
    select(imported->name);
}

void ManagePresetsDialog::exportSelected()
{
    Preset preset;
    if (!selected(&preset))
        return;
    // Only slashes are replaced, so "Week 3/4" is suggested as "Week 3_4.json" in Documents; the
    // teacher may change it in the dialog.
    const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation))
                                  .filePath(QString(preset.name).replace(QLatin1Char('/'), QLatin1Char('_')) +
                                            QStringLiteral(".json"));
    const QString path = Dialogs().saveFileName({tr("Export Preset"), suggested, PresetFilter()});
    if (path.isEmpty())
        return;
    PresetStore store;
    QString why;
    // No change signal follows, as exporting leaves the store as it was.
    if (!store.exportFile(preset, path, &why))
        ShowMessage(why, MsgIcon::Warning);
}
