#pragma once

// What assistive technology reads of a page widget: a document whose
// children are the sheet's lines of text in reading order, as the page's
// reading function gives them, then the focus stops that have words of
// their own (a table's cells).

#include <QAccessibleWidget>

class PageWidget;

class PageAccessible : public QAccessibleWidget {
public:
    explicit PageAccessible(PageWidget* page);
    ~PageAccessible() override;

    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    // The line the page's focus mark is on.
    QAccessibleInterface* focusChild() const override;

    // Installs the factory that gives every PageWidget this interface.
    static void Install();

private:
    // The lines now; the child interfaces are made again when they change.
    void refresh() const;
    void dropChildren() const;

    PageWidget* page() const;
    mutable quint64 mGeneration = ~quint64(0);  // of the page the lines were read from
    mutable QList<QAccessibleInterface*> mChildren;
};
