#pragma once

#include <QDialog>
#include <QVector>

class QButtonGroup;
class QComboBox;
class QFrame;
class QTabWidget;
class QVBoxLayout;

// The Preferences dialog (frmOptions). It shows AppSettings.Options and the
// stored language when created and writes them back, with the operation
// signs, only on OK. The language takes effect at the next start.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(QWidget* parent = nullptr);

    static QString helpPage() { return QStringLiteral("Worksheet Preferences.htm"); }

signals:
    // Help was asked for; the page name below the help's html folder.
    void helpRequested(const QString& pageName);

private:
    // A new tab whose contents go into its frame fraTab(i), through the layout returned.
    QVBoxLayout* addTab(const QString& caption);
    QButtonGroup* addOptions(QVBoxLayout* layout, const QString& name, const QStringList& captions);
    void buildStartupTab();
    void buildSymbolsTab();
    void buildCharactersTab();
    void buildFormatsTab();
    void buildAnswerColorTab();
    void buildScriptsTab();
    void buildLanguageTab();
    void showOptions();
    void enableCurrentFrame();
    void saveOptions();
    void showHelp();

    QTabWidget* m_tabs = nullptr;
    QVector<QFrame*> fraTab;
    QButtonGroup* optCascadeWorksheets = nullptr;
    QButtonGroup* optDivisionHorizontal = nullptr;
    QButtonGroup* optDivisionVertical = nullptr;
    QButtonGroup* optAlternateCharacters = nullptr;
    QButtonGroup* optAnswerColor = nullptr;
    QComboBox* cboScript = nullptr;
    QComboBox* cboLanguage = nullptr;  // the code as item data, "" for the desktop's
};
