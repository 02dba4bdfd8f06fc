#pragma once

// The page view of the help window: a text browser that reads pages,
// pictures and style sheets out of the help engine (qthelp:// addresses).

#include <QTextBrowser>

class QHelpEngineCore;

class HelpBrowser : public QTextBrowser {
    Q_OBJECT

public:
    HelpBrowser(QHelpEngineCore* engine, QWidget* parent = nullptr);

    QVariant loadResource(int type, const QUrl& name) override;

    // What the browser shows for a page the help file does not have.
    static QString missingPageHtml(const QUrl& url);

private:
    QHelpEngineCore* m_engine;
};
