/*
 * Declares the Hundred Table window, a NumberTableForm whose document is a HundredTableDocument,
 * with its start and step boxes and their plus-minus pictures exposed as public members.
 */
#pragma once

// The Hundred Table worksheet window.

#include "worksheets/hundredtable/hundredtabledocument.h"
#include "worksheets/ui/numbertableform.h"

#include <QList>

class NumberBox;

class HundredTableForm : public NumberTableForm {
    Q_OBJECT
public:
    explicit HundredTableForm(QWidget* parent = nullptr);

    HundredTableDocument& hundredTable() { return static_cast<HundredTableDocument&>(document()); }

    NumberBox* txtStartAt = nullptr;
    NumberBox* txtIncrementBy = nullptr;
    QList<QLabel*> imgPosNeg;   // beside each box

protected:
    void showOptions() override;
};
