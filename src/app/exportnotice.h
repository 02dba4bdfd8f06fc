#pragma once

// The note in the main window's status bar after an export: where the file
// went, and a button that opens it with the desktop's PDF viewer.

#include <QWidget>

class QLabel;
class QPushButton;

class ExportNotice : public QWidget {
    Q_OBJECT
public:
    explicit ExportNotice(QWidget* parent = nullptr);

    // Says where the file went; shown until the next export.
    void showFile(const QString& path);
    QString path() const { return m_path; }

    QLabel* lblExported = nullptr;
    QPushButton* cmdOpenExported = nullptr;

private:
    QString m_path;
};
