/*
 * Builds the preset row of a worksheet window: a label and a combo box listing the window type's
 * presets, a separator before the first preset that is not built-in, then a separator and the two
 * command items. Each preset item carries a kind marker and its stored name in two user roles.
 * Each command carries its command string in the kind role, so chosen() tells the two apart by
 * that role alone. The list is rebuilt when the popup is about to open and when PresetNotifier
 * reports a change, and showPreset keeps the current index on mShown across rebuilds.
 */
#include "presets/ui/presetbar.h"

#include "presets/presetstore.h"
#include "presets/ui/managepresetsdialog.h"
#include "presets/ui/presetcommands.h"
#include "worksheets/ui/worksheetform.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

// addItem's userData argument lands in Qt::UserRole, so the commands' strings share this role with
// the preset marker.
constexpr int KindRole = Qt::UserRole;     // "preset" or a command
constexpr int NameRole = Qt::UserRole + 1;
const QString PresetKind = QStringLiteral("preset");

}  // namespace

void PresetCombo::showPopup()
{
    // Emitted before the base class opens the list, so the directly connected reload refills the
    // items before they are shown.
    emit aboutToShowPopup();
    QComboBox::showPopup();
}

PresetBar::PresetBar(WorksheetForm& form, QWidget* parent)
    : QWidget(parent)
    , mForm(form)
{
    setObjectName(QStringLiteral("presetBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(4);
    auto* label = new QLabel(tr("Preset:"), this);
    mCombo = new PresetCombo(this);
    mCombo->setObjectName(QStringLiteral("cboPresets"));
    mCombo->setFocusPolicy(Qt::TabFocus);
    mCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    mCombo->setMinimumContentsLength(18);
    mCombo->setToolTip(tr("A ready sheet: choose a preset to set the options and make new questions"));
    mCombo->setPlaceholderText(tr("Choose a preset"));
    // Never narrower than its prompt: a narrow window grows instead
    // ("Elegir una plantilla" lost its last word).
    QStyleOptionComboBox option;
    option.initFrom(mCombo);
    // The placeholder's text width and the font height are passed through the style's combo box
    // sizing, which adds the style's frame and button space, so the minimum width holds the whole
    // prompt in the current style and font.
    const QSize prompt(mCombo->fontMetrics().horizontalAdvance(mCombo->placeholderText()), mCombo->fontMetrics().height());
    mCombo->setMinimumWidth(mCombo->style()->sizeFromContents(QStyle::CT_ComboBox, &option, prompt, mCombo).width());
    label->setBuddy(mCombo);
    row->addWidget(label);
    row->addWidget(mCombo);
    reload();
    connect(mCombo, &PresetCombo::aboutToShowPopup, this, &PresetBar::reload);
    connect(mCombo, qOverload<int>(&QComboBox::activated), this, &PresetBar::chosen);
    connect(&PresetNotifier::instance(), &PresetNotifier::changed, this, &PresetBar::reload);
}

void PresetBar::reload()
{
    // Blocking signals keeps clear() and the refill from emitting index changes while the list is
    // rebuilt.
    const QSignalBlocker quiet(mCombo);
    mCombo->clear();
    PresetStore store;
    const QList<Preset> presets = store.all(mForm.typeKey());
    // The separator before the teacher's own presets goes in once, at the first preset that is not
    // built-in; presets are added in the order store.all returns them.
    bool ownStarted = false;
    for (const Preset& preset : presets) {
        if (!preset.builtIn() && !ownStarted) {
            mCombo->insertSeparator(mCombo->count());
            ownStarted = true;
        }
        mCombo->addItem(preset.displayName());
        mCombo->setItemData(mCombo->count() - 1, PresetKind, KindRole);
        mCombo->setItemData(mCombo->count() - 1, preset.name, NameRole);
        if (!preset.builtIn())
            mCombo->setItemData(mCombo->count() - 1, tr("Your own preset"), Qt::ToolTipRole);
    }
    mCombo->insertSeparator(mCombo->count());
    mCombo->addItem(tr("Save Options as Preset..."), QLatin1String(SaveCommand));
    mCombo->addItem(tr("Manage Presets..."), QLatin1String(ManageCommand));
    // clear() dropped the current index, so the shown preset is looked up again by name; if it was
    // deleted or renamed, no item matches and mShown is cleared.
    showPreset(mShown);
}

void PresetBar::showPreset(const QString& name)
{
    const QSignalBlocker quiet(mCombo);
    // Only preset items are compared, by stored name rather than display text. An empty name skips
    // the loop and leaves index -1, which shows the placeholder with no current item.
    int index = -1;
    for (int i = 0; i < mCombo->count() && !name.isEmpty(); ++i)
        if (mCombo->itemData(i, KindRole).toString() == PresetKind && mCombo->itemData(i, NameRole).toString() == name)
            index = i;
    mShown = index >= 0 ? name : QString();
    mCombo->setCurrentIndex(index);
}

void PresetBar::chosen(int index)
{
    const QString kind = mCombo->itemData(index, KindRole).toString();
    if (kind == QLatin1String(SaveCommand)) {
        // The previous selection is put back first, so the command item does not stay displayed
        // while its dialog is open or after a cancel.
        showPreset(mShown);
        if (const std::optional<Preset> saved = SaveOptionsAsPreset(mForm, window()))
            showPreset(saved->name);
        return;
    }
    if (kind == QLatin1String(ManageCommand)) {
        showPreset(mShown);
        ManagePresetsDialog dialog(window());
        dialog.exec();
        // Rebuilt after the dialog closes, whether or not it emitted a change.
        reload();
        return;
    }
    const QString name = mCombo->itemData(index, NameRole).toString();
    PresetStore store;
    const std::optional<Preset> preset = store.find(name);
    // The preset is gone from the store since the list was filled, so the list is rebuilt without
    // it and nothing is applied.
    if (!preset) {
        reload();
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool applied = ApplyPresetToForm(mForm, *preset);
    QApplication::restoreOverrideCursor();
    // After a failed apply, the preset shown before stays shown.
    showPreset(applied ? name : mShown);
    mForm.picWorksheet()->setFocus();
}
