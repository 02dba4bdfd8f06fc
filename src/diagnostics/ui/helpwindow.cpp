/*
 * Holds the one help window in a guarded pointer. instance() builds it on the first call with its
 * own QHelpEngine over the cache collection, then prepares it for the current help file on every
 * call, and deletes it if that fails. The constructor places the engine's contents, index and
 * search widgets in three tabs beside a HelpBrowser. Every way of choosing a page ends in showUrl,
 * which sets the browser's source; sourceChanged then selects that page in the contents tree.
 * Whether search is ready follows the engine's indexing signals.
 */
#include "diagnostics/ui/helpwindow.h"

#include "diagnostics/errornumbers.h"
#include "diagnostics/errorreport.h"
#include "diagnostics/help.h"
#include "diagnostics/ui/helpbrowser.h"
#include "diagnostics/ui/helpcollection.h"

#include <QAction>
#include <QApplication>
#include <QHelpContentItem>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {
// QPointer becomes null when the window is deleted, so instance() builds a new one after
// discard().
QPointer<HelpWindow> theWindow;
}  // namespace

HelpWindow* HelpWindow::instance()
{
    if (!theWindow) {
        theWindow = new HelpWindow(new QHelpEngine(HelpCollectionFile()));
        // Deleted while the application still exists: the search indexer
        // runs in a thread of the engine's own.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, theWindow, &HelpWindow::discard);
    }
    // Runs on every call, not only the first, so a help file that changed since the last command
    // is registered again.
    if (!theWindow->prepare(HelpFile())) {
        // On failure the window and its engine are deleted; the next call starts over with a fresh
        // engine.
        discard();
        return nullptr;
    }
    return theWindow;
}

HelpWindow* HelpWindow::existing()
{
    return theWindow;
}

void HelpWindow::discard()
{
    delete theWindow;
}

HelpWindow::HelpWindow(QHelpEngine* engine) : m_engine(engine)
{
    // The window owns the engine, so deleting the window through discard() also deletes the
    // engine.
    m_engine->setParent(this);
    m_engine->setUsesFilterEngine(true);
    setWindowTitle(tr("Tallymoor Help"));
    // An open help window must not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    m_browser = new HelpBrowser(m_engine);
    m_tabs = new QTabWidget;
    m_tabs->addTab(createContentsTab(), tr("&Contents"));
    m_tabs->addTab(createIndexTab(), tr("&Index"));
    m_tabs->addTab(createSearchTab(), tr("&Search"));

    auto* splitter = new QSplitter(Qt::Horizontal);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_browser);
    // The page view gets any extra width; it starts at 620 of the 900 pixels the two panes are
    // given.
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({280, 620});
    splitter->setChildrenCollapsible(false);
    setCentralWidget(splitter);
    createToolBar();
    resize(940, 680);

    // This keeps the contents tree following the page, whether it was reached by a link, the
    // index, search, Back or Forward.
    connect(m_browser, &QTextBrowser::sourceChanged, this, &HelpWindow::selectInContents);

    QHelpSearchEngine* search = m_engine->searchEngine();
    // A search while the index is being built would find nothing.
    connect(search, &QHelpSearchEngine::indexingStarted, this, [this] {
        m_searchIndexReady = false;
        m_searchQuery->setEnabled(false);
    });
    connect(search, &QHelpSearchEngine::indexingFinished, this, [this] {
        m_searchIndexReady = true;
        m_searchQuery->setEnabled(true);
    });
}

bool HelpWindow::prepare(const QString& helpFile)
{
    QString error;
    // m_namespace is set here, even when registration fails, and every page address built later
    // uses it.
    switch (RegisterHelpFile(*m_engine, helpFile, &m_namespace, &error)) {
    case HelpRegistration::Failed:
        ErrorReport(QStringLiteral("frmHelp"), QStringLiteral("Prepare"),
                    ErrorNumber::InvalidProcedureCall, error, 0);
        return false;
    case HelpRegistration::Registered:
        // The pages may have changed under the same names: index afresh.
        m_engine->searchEngine()->reindexDocumentation();
        break;
    case HelpRegistration::Current:
        // The file is unchanged, so indexing is only scheduled here, not forced again as it is for
        // Registered.
        m_engine->searchEngine()->scheduleIndexDocumentation();
        break;
    }
    return true;
}

QWidget* HelpWindow::createContentsTab()
{
    QHelpContentWidget* contents = m_engine->contentWidget();
    contents->setHeaderHidden(true);
    contents->setUniformRowHeights(true);
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showUrl);
    // One click opens a page, as in the contents of other help viewers.
    connect(contents, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (const QHelpContentItem* item = m_engine->contentModel()->contentItemAt(index))
            if (item->url().isValid() && item->url() != m_browser->source())
                showUrl(item->url());
    });
    // The contents tree is built in the background; until then selectInContents finds nothing, so
    // the current page is selected again once the tree exists.
    connect(m_engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this, contents] {
        contents->expandAll();
        selectInContents(m_browser->source());
    });
    return contents;
}

QWidget* HelpWindow::createIndexTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    m_indexFilter = new QLineEdit;
    m_indexFilter->setPlaceholderText(tr("Type a word to look for"));
    m_indexFilter->setClearButtonEnabled(true);
    auto* label = new QLabel(tr("&Look for:"));
    label->setBuddy(m_indexFilter);
    QHelpIndexWidget* index = m_engine->indexWidget();
    layout->addWidget(label);
    layout->addWidget(m_indexFilter);
    layout->addWidget(index, 1);

    // The index list is filtered again on every keystroke.
    connect(m_indexFilter, &QLineEdit::textChanged, index,
            [index](const QString& text) { index->filterIndices(text); });
    // The index is built in the background; a word typed before it was
    // ready is looked for again once it is.
    connect(m_engine->indexModel(), &QHelpIndexModel::indexCreated, index, [this, index] {
        if (!m_indexFilter->text().isEmpty())
            index->filterIndices(m_indexFilter->text());
    });
    // Enter in the filter opens the item highlighted in the list.
    connect(m_indexFilter, &QLineEdit::returnPressed, index, &QHelpIndexWidget::activateCurrentItem);
    // A word with one topic opens that topic directly; a word with several topics goes to
    // showTopicChoice.
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& document) { showUrl(document.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this, &HelpWindow::showTopicChoice);
    return page;
}

QWidget* HelpWindow::createSearchTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    QHelpSearchEngine* search = m_engine->searchEngine();
    m_searchQuery = new QHelpSearchQueryWidget;
    m_searchQuery->setCompactMode(true);
    QHelpSearchResultWidget* results = search->resultWidget();
    layout->addWidget(m_searchQuery);
    layout->addWidget(results, 1);

    // The query widget only signals that a search is wanted; the engine runs it on the widget's
    // input and fills its own result widget.
    connect(m_searchQuery, &QHelpSearchQueryWidget::search, search,
            [this, search] { search->search(m_searchQuery->searchInput()); });
    connect(results, &QHelpSearchResultWidget::requestShowLink, this, &HelpWindow::showUrl);
    return page;
}

void HelpWindow::createToolBar()
{
    QToolBar* bar = addToolBar(tr("Navigation"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Back and Forward start disabled and follow the browser's history signals from then on.
    QAction* back = bar->addAction(style()->standardIcon(QStyle::SP_ArrowBack), tr("Back"),
                                   m_browser, &QTextBrowser::backward);
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    QAction* forward = bar->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                      tr("Forward"), m_browser, &QTextBrowser::forward);
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    QAction* home = bar->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon), tr("Home"),
                                   this, &HelpWindow::goHome);
    home->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
}

// A minimized window is restored rather than only shown, then raised and activated so it comes in
// front.
void HelpWindow::present()
{
    if (isMinimized())
        showNormal();
    else
        show();
    raise();
    activateWindow();
}

void HelpWindow::showTab(Tab tab)
{
    // On the first showing the view is empty, so it gets the Getting Started page.
    if (m_browser->source().isEmpty())
        goHome();
    // The tab index relies on the Tab enum's order matching the order in which the tabs were
    // added: Contents 0, Index 1, Search 2.
    m_tabs->setCurrentIndex(tab);
    present();
    switch (tab) {
    case ContentsTab:
        m_engine->contentWidget()->setFocus();
        break;
    case IndexTab:
        m_indexFilter->setFocus();
        break;
    case SearchTab:
        m_searchQuery->setFocus();
        break;
    }
}

void HelpWindow::showPage(const QString& pagePath)
{
    // The page path becomes a qthelp address in the registered namespace; HelpBrowser then serves
    // it, or shows its not-found page.
    showUrl(HelpPageUrl(m_namespace, pagePath));
    present();
}

void HelpWindow::goHome()
{
    showUrl(HelpPageUrl(m_namespace, HelpPagePath(QString::fromLatin1(HelpPage::GettingStarted))));
}

void HelpWindow::showUrl(const QUrl& url)
{
    m_browser->setSource(url);
}

void HelpWindow::showTopicChoice(const QList<QHelpLink>& documents, const QString& keyword)
{
    // The style sheet is given as a full qthelp address because this page is built with setHtml
    // rather than loaded from the help file.
    const QUrl css = HelpPageUrl(m_namespace, HelpPagePath(QStringLiteral("help.css")));
    QString html = tr("<html><head><link rel=\"stylesheet\" type=\"text/css\" href=\"%1\">"
                                  "</head><body><h1>%2</h1><p>This word is found in these topics:</p><ul>")
                       .arg(css.toString(QUrl::FullyEncoded).toHtmlEscaped(), keyword.toHtmlEscaped());
    // Addresses are fully encoded and then HTML-escaped, so a page such as "Page Setup.htm" gets a
    // working href of "Page%20Setup.htm".
    for (const QHelpLink& document : documents)
        html += QStringLiteral("<li><a href=\"%1\">%2</a></li>")
                    .arg(document.url.toString(QUrl::FullyEncoded).toHtmlEscaped(),
                         document.title.toHtmlEscaped());
    html += QStringLiteral("</ul></body></html>");
    m_browser->setHtml(html);
}

void HelpWindow::selectInContents(const QUrl& url)
{
    QHelpContentWidget* contents = m_engine->contentWidget();
    // Pages that are not in the contents, such as the topic list or a missing page, give an
    // invalid index, and the current selection stays as it is.
    const QModelIndex index = contents->indexOf(url);
    if (index.isValid())
        contents->setCurrentIndex(index);
}
