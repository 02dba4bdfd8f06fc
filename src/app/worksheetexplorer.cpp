/*
 * Builds the left-hand worksheet panel and the narrow strip that stands in for it while it is
 * hidden. The panel holds a tree of headings, with worksheet types under them and each type's
 * presets under the type. LoadWorksheetSelection adds the headings and types from WorksheetTypes,
 * then LoadPresets hangs the presets under the type nodes; it runs again whenever PresetNotifier
 * reports a change. Nodes are told apart only by item data roles, and node, presetNode,
 * updateImage and OpenSelectedWorksheet all read those roles. Opening is left to whoever listens
 * to openRequested or presetRequested; showPanel and hidePanel swap visibility between this widget
 * and the strip.
 */
#include "app/worksheetexplorer.h"

#include "ui/icons.h"
#include "diagnostics/guardedsteps.h"
#include "diagnostics/trace.h"
#include "presets/presetstore.h"
#include "presets/ui/presetcommands.h"
#include "settings/globals.h"
#include "worksheets/worksheettypes.h"

#include <QApplication>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Headings and types keep their key here. Role UserRole + 1 is taken by updateImage for the image
// name, so the preset roles start at + 2.
constexpr int KeyRole = Qt::UserRole;
// A preset's node: its type's key and its name (its KeyRole is empty).
constexpr int PresetTypeRole = Qt::UserRole + 2;
constexpr int PresetNameRole = Qt::UserRole + 3;

// Makes the flat icon button used for both show and hide; the parent passed in owns it.
QToolButton* panelButton(const QString& icon, const QString& tip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(OwnIcon(icon));
    button->setToolTip(tip);
    button->setAccessibleName(tip);  // the icon alone says nothing to a screen reader
    button->setAutoRaise(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setIconSize(QSize(12, 16));
    return button;
}

}  // namespace

// The strip's only child is the show button, whose click is passed on as showRequested. The fixed
// horizontal policy holds the strip at its sizeHint width.
ExplorerStrip::ExplorerStrip(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picWorksheetsPanelHide"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 4, 2, 4);
    QToolButton* show = panelButton(QStringLiteral("panel-show"), tr("Show Worksheet Explorer"), this);
    show->setObjectName(QStringLiteral("imgShowWorksheetsPanel"));
    connect(show, &QToolButton::clicked, this, &ExplorerStrip::showRequested);
    layout->addWidget(show, 0, Qt::AlignHCenter);
    layout->addStretch();
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
}

QSize ExplorerStrip::sizeHint() const
{
    return QSize(22, 200);  // 330 twips
}

void ExplorerStrip::paintEvent(QPaintEvent*)
{
    // The caption runs down the strip.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    // Moves the origin to the strip's centre, shifted by half the font ascent, because after the
    // 90-degree turn the baseline runs vertically. This centres the glyphs across the strip; the
    // 36 pixels below the top keep the caption clear of the show button.
    painter.translate(width() / 2.0 + fontMetrics().ascent() / 2.0 - 1, 36);
    painter.rotate(90);
    painter.drawText(0, 0, tr("Worksheet Explorer"));
}

// Stacks a separator, a title row with the hide button, and the tree, which takes all spare
// height. The strip is created without a parent; strip() hands it out so it can be placed.
WorksheetExplorer::WorksheetExplorer(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("picWorksheetsPanelShow"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 4, 0);
    layout->setSpacing(0);

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    layout->addWidget(separator);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(3, 2, 0, 4);
    auto* title = new QLabel(tr("Worksheet Explorer"), this);
    title->setObjectName(QStringLiteral("lblWorksheetExplorer"));
    titleRow->addWidget(title);
    titleRow->addStretch();
    QToolButton* hide = panelButton(QStringLiteral("panel-hide"), tr("Hide Worksheet Explorer"), this);
    hide->setObjectName(QStringLiteral("imgHideWorksheetsPanel"));
    connect(hide, &QToolButton::clicked, this, &WorksheetExplorer::hidePanel);
    titleRow->addWidget(hide);
    layout->addLayout(titleRow);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setAccessibleName(tr("Worksheet Explorer"));
    TreeView1->setRootIsDecorated(false);  // the folder images show the state
    // A single click already toggles headings in nodeClicked, so Qt's own double-click toggling is
    // turned off.
    TreeView1->setExpandsOnDoubleClick(false);
    TreeView1->setIndentation(16);
    TreeView1->setIconSize(QSize(16, 16));
    // The filter lets eventFilter see key presses before the tree acts on them.
    TreeView1->installEventFilter(this);
    // A name too long for the panel scrolls rather than losing its end:
    // preset names differ only there ("... by 2, 5 and 10").
    TreeView1->setTextElideMode(Qt::ElideNone);
    TreeView1->header()->setStretchLastSection(false);
    // With the last section not stretched and the column sized to its contents, a long name widens
    // the column and brings up a horizontal scroll bar.
    TreeView1->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    connect(TreeView1, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item) { nodeClicked(item); });
    // Expanding or collapsing a heading switches its icon between the open and closed folder.
    connect(TreeView1, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* item) { updateImage(item); });
    connect(TreeView1, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* item) { updateImage(item); });
    layout->addWidget(TreeView1, 1);

    // The strip starts hidden, so the panel is the one shown at first.
    m_strip = new ExplorerStrip;
    m_strip->hide();
    connect(m_strip, &ExplorerStrip::showRequested, this, &WorksheetExplorer::showPanel);
    setMinimumWidth(120);
}

// Types are matched to headings by headingKey. A type whose headingKey names no heading gets no
// node, and LoadPresets then skips it.
void WorksheetExplorer::LoadWorksheetSelection()
{
    for (const ExplorerHeading& heading : WorksheetTypes::Headings()) {
        auto* item = new QTreeWidgetItem(TreeView1);
        item->setText(0, heading.displayCaption());
        item->setData(0, KeyRole, heading.key);
        updateImage(item);
        for (const WorksheetTypeInfo& type : WorksheetTypes::All()) {
            if (type.headingKey != heading.key)
                continue;
            auto* leaf = new QTreeWidgetItem(item);
            leaf->setText(0, type.name());
            leaf->setData(0, KeyRole, type.key);
            updateImage(leaf);
        }
    }
    LoadPresets();
    // UniqueConnection stops a repeated call from connecting LoadPresets a second time, which
    // would run it twice for each change.
    connect(&PresetNotifier::instance(), &PresetNotifier::changed, this, &WorksheetExplorer::LoadPresets,
            Qt::UniqueConnection);
    // Runs after LoadPresets so that preset names count toward the width.
    widenToNames();
}

// For each node, the width is its depth times the indentation, plus the icon width, plus the
// text's advance. For example, a preset at depth 2 with indentation 16, a 16-pixel icon and 200
// pixels of text needs 248. The widest such value then gets 16 for item margins, two frame widths,
// the scroll bar extent and the layout's right margin of 4.
int WorksheetExplorer::namesWidth() const
{
    const QFontMetrics metrics(TreeView1->font());
    int widest = 0;
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it) {
        int depth = 0;
        for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent())
            ++depth;
        widest = std::max(widest, depth * TreeView1->indentation() + TreeView1->iconSize().width() +
                                      metrics.horizontalAdvance((*it)->text(0)));
    }
    // The item's own margins, the frame and room for the vertical scroll bar.
    const int scrollBar = TreeView1->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return widest + 16 + 2 * TreeView1->frameWidth() + scrollBar + layout()->contentsMargins().right();
}

void WorksheetExplorer::widenToNames()
{
    // The panel starts wide enough for every name in the language shown
    // (German names are the longest), up to a third of a wide screen.
    auto* splitter = qobject_cast<QSplitter*>(parentWidget());
    // Only acts when the explorer is the first pane of a splitter; placed anywhere else, its width
    // is left alone.
    if (!splitter || splitter->indexOf(this) != 0)
        return;
    const QList<int> sizes = splitter->sizes();
    // Capped at 520 pixels, however long the names are.
    const int wanted = std::min(namesWidth(), 520);
    // Needs exactly two panes, and only ever widens the panel, never narrows it.
    if (sizes.size() != 2 || sizes[0] >= wanted)
        return;
    // Before the window is laid out the sizes are only proportions.
    const int total = sizes[0] + sizes[1];
    // A total of 1400 with 300 wanted gives {300, 1100}. A total of 4 (proportions only) is not
    // more than 900, so it gives {300, 1200}.
    splitter->setSizes({wanted, total > 3 * wanted ? total - wanted : 4 * wanted});
}

// Reads every preset once, then for each type that has a node replaces that node's children with
// the type's presets, in the order the store returned them.
void WorksheetExplorer::LoadPresets()
{
    PresetStore store;
    const QList<Preset> presets = store.all();
    for (const WorksheetTypeInfo& type : WorksheetTypes::All()) {
        QTreeWidgetItem* typeNode = node(type.key);
        if (!typeNode)
            continue;
        // Shown at first, so that a preset is one click from the heading;
        // as the teacher left it after a reload.
        const bool expanded = typeNode->childCount() == 0 || typeNode->isExpanded();
        // takeChildren detaches the old preset items and qDeleteAll frees them. Any item pointer
        // obtained from presetNode before this call no longer points to a live item.
        qDeleteAll(typeNode->takeChildren());
        for (const Preset& preset : presets) {
            if (preset.typeKey != type.key)
                continue;
            auto* item = new QTreeWidgetItem(typeNode);
            item->setText(0, preset.displayName());
            item->setData(0, PresetTypeRole, preset.typeKey);
            item->setData(0, PresetNameRole, preset.name);
            item->setToolTip(0, preset.builtIn() ? tr("%1: a %2 sheet ready to print").arg(preset.displayName(), type.name())
                                                 : tr("%1: your own %2 preset").arg(preset.displayName(), type.name()));
            updateImage(item);
        }
        // Applied after the new children are in place, so the saved open or closed state carries
        // over to the rebuilt list.
        typeNode->setExpanded(expanded);
    }
}

// Walks the whole tree and returns the first item whose type and name roles both match; headings
// and types carry neither role.
QTreeWidgetItem* WorksheetExplorer::presetNode(const QString& typeKey, const QString& name) const
{
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if ((*it)->data(0, PresetTypeRole).toString() == typeKey && (*it)->data(0, PresetNameRole).toString() == name)
            return *it;
    return nullptr;
}

// Returns the first item, in the tree's depth-first order, whose KeyRole equals key. Preset nodes
// have no KeyRole, so a non-empty key never finds them.
QTreeWidgetItem* WorksheetExplorer::node(const QString& key) const
{
    for (QTreeWidgetItemIterator it(TreeView1); *it; ++it)
        if ((*it)->data(0, KeyRole).toString() == key)
            return *it;
    return nullptr;
}

// A preset gets the preset icon and no image name. Any other top-level item is a heading and shows
// an open or closed folder by its expansion; every deeper item is a Leaf. The name is also stored
// under UserRole + 1.
void WorksheetExplorer::updateImage(QTreeWidgetItem* item)
{
    if (!item->data(0, PresetNameRole).toString().isEmpty()) {
        item->setIcon(0, OwnIcon(QStringLiteral("worksheet-preset")));
        return;
    }
    const bool heading = item->parent() == nullptr;
    const QString image = !heading ? QStringLiteral("Leaf")
        : item->isExpanded()       ? QStringLiteral("Open")
                                   : QStringLiteral("Closed");
    item->setData(0, Qt::UserRole + 1, image);
    item->setIcon(0, image == QLatin1String("Leaf") ? OwnIcon(QStringLiteral("worksheet-leaf"))
                     : image == QLatin1String("Open") ? OwnIcon(QStringLiteral("folder-open"))
                                                      : OwnIcon(QStringLiteral("folder-closed")));
}

void WorksheetExplorer::PanelNodesExpandedOpen()
{
    const QList<ExplorerHeading>& headings = WorksheetTypes::Headings();
    // Heading i maps to slot i + 1 of ExpandedNode, so slot 0 is never read, and the loop stops
    // when either list runs out. For example, with three headings and an ExpandedNode of size 3,
    // only headings 0 and 1 are set, from slots 1 and 2.
    for (int i = 0; i < headings.size() && i + 1 < int(AppSettings.Options.ExpandedNode.size()); ++i)
        if (QTreeWidgetItem* heading = node(headings[i].key)) {
            heading->setExpanded(AppSettings.Options.ExpandedNode[size_t(i + 1)]);
            // setExpanded only emits itemExpanded or itemCollapsed when the state changes, so the
            // icon is set here directly as well.
            updateImage(heading);
        }
}

// Mirrors PanelNodesExpandedOpen with the same i + 1 slot mapping, writing each heading's state
// back into the options.
void WorksheetExplorer::PanelNodesExpandedSave()
{
    const QList<ExplorerHeading>& headings = WorksheetTypes::Headings();
    for (int i = 0; i < headings.size() && i + 1 < int(AppSettings.Options.ExpandedNode.size()); ++i)
        if (QTreeWidgetItem* heading = node(headings[i].key))
            AppSettings.Options.ExpandedNode[size_t(i + 1)] = heading->isExpanded();
}

// Only a top-level item that has children toggles. Every click then goes on to
// OpenSelectedWorksheet, which decides by the current item's roles what to emit.
void WorksheetExplorer::nodeClicked(QTreeWidgetItem* item)
{
    // A heading opens and closes; a type opens its window, and its presets
    // open and close by the arrow beside it.
    if (!item->parent() && item->childCount() > 0)
        item->setExpanded(!item->isExpanded());
    OpenSelectedWorksheet();
}

// A heading carries a key in KeyRole, so it too emits openRequested with that key; what opens is
// up to the receiver.
void WorksheetExplorer::OpenSelectedWorksheet()
{
    QTreeWidgetItem* selected = TreeView1->currentItem();
    if (!selected)
        return;
    // The wait cursor is set both on the window and as an application override around the emit. A
    // directly connected slot runs inside the emit, so the cursor covers the opening. The two are
    // undone in reverse order.
    window()->setCursor(Qt::WaitCursor);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Trace(QStringLiteral("LoadWorksheetSelection"));
    const QString preset = selected->data(0, PresetNameRole).toString();
    if (!preset.isEmpty())
        emit presetRequested(selected->data(0, PresetTypeRole).toString(), preset);
    else
        emit openRequested(selected->data(0, KeyRole).toString());
    QApplication::restoreOverrideCursor();
    window()->unsetCursor();
}

bool WorksheetExplorer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == TreeView1 && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Return or Enter opens the current node and is consumed, so the tree does not act on it
        // as well.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            OpenSelectedWorksheet();
            return true;
        }
        // Typing does not move the selection.
        if (!key->text().isEmpty() && key->text().at(0).isPrint())
            return true;
    }
    // Keys other than these, and events on other objects, pass on unchanged.
    return QWidget::eventFilter(watched, event);
}

bool WorksheetExplorer::isPanelShown() const
{
    // Reads the widget's own hidden flag, so it stays true for a panel that was never hidden even
    // while its window is not on screen.
    return !isHidden();
}

// Showing the panel hides the strip; together with hidePanel this keeps one of the two visible.
void WorksheetExplorer::showPanel()
{
    m_strip->hide();
    show();
}

void WorksheetExplorer::hidePanel()
{
    hide();
    m_strip->show();
}
