#include "diagnostics/ui/helpbrowser.h"

#include <QFileInfo>
#include <QHelpEngineCore>
#include <QTextDocument>

HelpBrowser::HelpBrowser(QHelpEngineCore* engine, QWidget* parent)
    : QTextBrowser(parent), m_engine(engine)
{
    // Web addresses in a page go to the desktop's browser; help pages stay here.
    setOpenExternalLinks(true);
}

QVariant HelpBrowser::loadResource(int type, const QUrl& name)
{
    if (name.scheme() != QLatin1String("qthelp"))
        return QTextBrowser::loadResource(type, name);
    const QByteArray data = m_engine->fileData(name);
    // Only HTML pages get the substitute; an empty picture or style sheet is returned as empty
    // data.
    if (data.isEmpty() && type == QTextDocument::HtmlResource)
        return missingPageHtml(name);
    return data;
}

QString HelpBrowser::missingPageHtml(const QUrl& url)
{
    const QString page = QFileInfo(url.path()).fileName();
    return tr("<html><head><title>Page not found</title>"
                          "<link rel=\"stylesheet\" type=\"text/css\" href=\"help.css\"></head><body>"
                          "<h1>Page not found</h1>"
                          "<p>The page \"%1\" is not in this help file.</p>"
                          "<p>Choose a topic from the Contents, the Index or the Search tab.</p>"
                          "</body></html>")
        .arg(page.toHtmlEscaped());
}
