#pragma once

// The Worksheet Explorer at the left of the main window: a titled panel
// with the tree of worksheet types, and the narrow strip that replaces it
// while it is hidden. Exactly one of the two is visible.

#include <QWidget>

class QTreeWidget;
class QTreeWidgetItem;

class ExplorerStrip : public QWidget {
    Q_OBJECT
public:
    explicit ExplorerStrip(QWidget* parent = nullptr);
    QSize sizeHint() const override;
signals:
    void showRequested();
protected:
    void paintEvent(QPaintEvent* event) override;
};

class WorksheetExplorer : public QWidget {
    Q_OBJECT
public:
    explicit WorksheetExplorer(QWidget* parent = nullptr);

    QTreeWidget* tree() const { return TreeView1; }
    ExplorerStrip* strip() const { return m_strip; }

    // Adds the nodes: the headings, the worksheet types, and under each
    // type its presets.
    void LoadWorksheetSelection();
    // The presets under the types again, after a preset was saved,
    // renamed or deleted.
    void LoadPresets();
    // The node of a type's preset, or null.
    QTreeWidgetItem* presetNode(const QString& typeKey, const QString& name) const;
    // Expands the headings recorded in the options / records them there.
    void PanelNodesExpandedOpen();
    void PanelNodesExpandedSave();

    QTreeWidgetItem* node(const QString& key) const;
    bool isPanelShown() const;

public slots:
    void showPanel();
    void hidePanel();
    // Opens a window of the selected node's type (headings open nothing).
    void OpenSelectedWorksheet();

signals:
    void openRequested(const QString& key);
    // A preset under a type was chosen.
    void presetRequested(const QString& typeKey, const QString& name);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void nodeClicked(QTreeWidgetItem* item);
    // The width every node's name needs, and the panel widened to it.
    int namesWidth() const;
    void widenToNames();
    void updateImage(QTreeWidgetItem* item);

    QTreeWidget* TreeView1 = nullptr;
    ExplorerStrip* m_strip = nullptr;
};
