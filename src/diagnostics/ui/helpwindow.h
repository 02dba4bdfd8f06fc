#pragma once

// The program's help viewer: one non-modal window, reused by every help
// command, with Contents, Index and Search beside the page.

#include <QMainWindow>
#include <QUrl>

class HelpBrowser;
class QHelpEngine;
class QHelpLink;
class QHelpSearchQueryWidget;
class QLineEdit;
class QTabWidget;

class HelpWindow : public QMainWindow {
    Q_OBJECT

public:
    enum Tab { ContentsTab, IndexTab, SearchTab };

    // The one window, made ready for the current help file (registered
    // again when the file changed). nullptr when the help collection
    // cannot be prepared; the error has been reported.
    static HelpWindow* instance();
    // The window if one exists, without creating it.
    static HelpWindow* existing();
    // Closes and deletes the window (at quit, and between tests).
    static void discard();

    // Shows the window at a tab; an empty page view gets the first page.
    void showTab(Tab tab);
    // Shows a page by its path inside the help file ("html/Name.htm").
    void showPage(const QString& pagePath);
    void goHome();

    QHelpEngine* engine() const { return m_engine; }
    HelpBrowser* browser() const { return m_browser; }
    QTabWidget* tabs() const { return m_tabs; }
    QHelpSearchQueryWidget* searchQuery() const { return m_searchQuery; }
    // False while the search index is being built.
    bool isSearchIndexReady() const { return m_searchIndexReady; }

private:
    explicit HelpWindow(QHelpEngine* engine);
    bool prepare(const QString& helpFile);
    QWidget* createContentsTab();
    QWidget* createIndexTab();
    QWidget* createSearchTab();
    void createToolBar();
    void present();
    void showUrl(const QUrl& url);
    void showTopicChoice(const QList<QHelpLink>& documents, const QString& keyword);
    void selectInContents(const QUrl& url);

    QHelpEngine* m_engine;
    QString m_namespace;
    QTabWidget* m_tabs = nullptr;
    HelpBrowser* m_browser = nullptr;
    QLineEdit* m_indexFilter = nullptr;
    QHelpSearchQueryWidget* m_searchQuery = nullptr;
    bool m_searchIndexReady = false;
};
