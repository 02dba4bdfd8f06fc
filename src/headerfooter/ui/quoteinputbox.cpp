#include "headerfooter/ui/quoteinputbox.h"

#include <QKeyEvent>
#include <QMimeData>

namespace {
// Every kind of line break a text can carry, the paragraph and line
// separators of rich text included.
QString OnOneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar lineBreak : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::LineSeparator),
                                  QChar(QChar::ParagraphSeparator), QChar(u'\v'), QChar(u'\f')})
        text.replace(lineBreak, u' ');
    return text;
}
}  // namespace

QuoteInputBox::QuoteInputBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setObjectName(QStringLiteral("txtInput"));
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setTabChangesFocus(true);
    // Anything that still gets past the checks below (an undo, say) is cut.
    connect(this, &QPlainTextEdit::textChanged, this, &QuoteInputBox::enforceMaxLength);
}

int QuoteInputBox::room() const
{
    const QTextCursor cursor = textCursor();
    const int selected = cursor.selectionEnd() - cursor.selectionStart();
    return qMax(0, MaxLength - (document()->characterCount() - 1) + selected);
}

void QuoteInputBox::insertText(const QString& text)
{
    const QString line = OnOneLine(text).left(room());
    if (line.isEmpty() && !textCursor().hasSelection())
        return;
    textCursor().insertText(line);
    ensureCursorVisible();
}

void QuoteInputBox::keyPressEvent(QKeyEvent* event)
{
    // Enter adds the entry. With Shift or Ctrl it would break the line (a
    // line feed), and a line feed is never typed into an entry.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier)
            emit enterPressed();
        return;
    }
    // A typed character goes in only while there is room for it.
    const QString typed = event->text();
    if (!typed.isEmpty() && typed.at(0).isPrint()
        && !(event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier)) && room() < typed.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

bool QuoteInputBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source && source->hasText();
}

void QuoteInputBox::insertFromMimeData(const QMimeData* source)
{
    if (canInsertFromMimeData(source))
        insertText(source->text());
}

void QuoteInputBox::enforceMaxLength()
{
    const QString text = toPlainText();
    if (text.size() <= MaxLength && !text.contains(u'\n'))
        return;
    QTextCursor cursor = textCursor();
    const int position = cursor.position();
    const QSignalBlocker blocker(this);
    setPlainText(OnOneLine(text).left(MaxLength));
    cursor = textCursor();
    cursor.setPosition(qMin(position, MaxLength));
    setTextCursor(cursor);
}
