#pragma once

// The Multiplication and Addition Tables worksheet window.

#include "worksheets/tables/tablesdocument.h"
#include "worksheets/ui/numbertableform.h"

#include <QList>

class QGroupBox;
class QRadioButton;

class TablesForm : public NumberTableForm {
    Q_OBJECT
public:
    explicit TablesForm(QWidget* parent = nullptr);

    TablesDocument& tables() { return static_cast<TablesDocument&>(document()); }

    QGroupBox* fraTables = nullptr;
    QList<QRadioButton*> optTable;          // 10 x 10, 12 x 12, addition
    QList<QPushButton*> cmdScramble;       // 0 rows, 1 columns

protected:
    void showOptions() override;
};
