#pragma once

// A small worksheet window type for tests of the window registry and the
// main window's commands.

#include "support/testdocument.h"
#include "worksheets/ui/worksheetform.h"

#include <QStringList>

class TestWorksheet : public WorksheetForm {
    Q_OBJECT
public:
    explicit TestWorksheet(const QString& key, QWidget* parent = nullptr);
    QString typeKey() const override { return m_key; }
    QString helpTopic() const override { return QStringLiteral("Quick Facts.htm"); }
    void Generate() override { calls << QStringLiteral("Generate"); }

    void FinalLayout() override { calls << QStringLiteral("FinalLayout"); }
    void ApplyFontSettings() override { calls << QStringLiteral("ApplyFontSettings"); }
    void ApplyFontColors() override { calls << QStringLiteral("ApplyFontColors"); }
    void ApplyLineSettings() override { calls << QStringLiteral("ApplyLineSettings"); }

    QStringList calls;

private:
    QString m_key;
};

// Registers TestWorksheet as the window of the type key.
void RegisterTestWorksheet(const QString& key);
