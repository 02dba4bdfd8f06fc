#pragma once

#include <QPlainTextEdit>

// The custom quotation editor's input box (txtInput): wrapped lines, but
// one entry of at most MaxLength characters and no line break. Enter asks
// for the entry to be added instead of breaking the line; text that
// arrives with line breaks (pasted or dropped) has them turned into blanks
// and is cut to the room that is left; only text is taken, never a picture.
class QuoteInputBox : public QPlainTextEdit {
    Q_OBJECT
public:
    static constexpr int MaxLength = 300;

    explicit QuoteInputBox(QWidget* parent = nullptr);

    // Replaces the selection with text, as typing it would.
    void insertText(const QString& text);

signals:
    void enterPressed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // How many characters the selection may be replaced by.
    int room() const;
    void enforceMaxLength();
};
