/*
 * Wraps either a Qt single-line edit or a plain-text edit behind TextBox, and converts between the
 * byte strings callers use and the widget's Unicode text. Multi-line boxes turn CR LF into LF on
 * the way in and LF back into CR LF on the way out, so firstLostLetter shifts its positions to
 * match the CR LF form. Every widget change, whether typed or set by setText, passes through
 * textChangedInWidget. That method enforces the multi-line length limit by restoring m_shown, and
 * runs onChange only when the text differs from m_shown. The selection members read and move the
 * widget's own cursor, in its LF-based positions.
 */
#include "platform/ui/text_box.h"

#include "platform/text/codepage.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace platform::ui {

namespace {

// The click of a text box comes after the widget has handled the release, so that a click
// procedure that selects the text keeps its selection.
class LineEdit : public QLineEdit
{
public:
    // Set by the TextBox constructor; while empty, a release calls nothing.
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QLineEdit::mouseReleaseEvent(event);
        // Only a left release that ends inside the box counts, so pressing, dragging out and
        // releasing elsewhere is no click.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && clicked) {
            clicked();
        }
    }
};

class PlainEdit : public QPlainTextEdit
{
public:
    std::function<void()> clicked;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QPlainTextEdit::mouseReleaseEvent(event);
        // The positions of these events are in viewport coordinates, so the test uses the
        // viewport's rectangle rather than the frame's.
        if (event->button() == Qt::LeftButton && viewport()->rect().contains(event->position().toPoint()) &&
            clicked) {
            clicked();
        }
    }
};

// Multi-line texts hold CR LF between lines; the widget holds LF.
QString toWidgetText(const std::string& text, bool multiLine)
{
    // A single-line text changes only by the code-page conversion.
    if (!multiLine) {
        return text::toUnicode(text);
    }
    std::string lines;
    lines.reserve(text.size());
    // A CR becomes LF and swallows one LF right after it, so "a\r\nb" and a lone "a\rb" both
    // become "a\nb"; a lone LF is copied as it is.
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            lines += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') {
                ++i;
            }
        } else {
            lines += text[i];
        }
    }
    return text::toUnicode(lines);
}

std::string fromWidgetText(const QString& shown, bool multiLine)
{
    // This reverses toWidgetText for multi-line text: "a\nb" (3 bytes) comes back as "a\r\nb" (4
    // bytes).
    std::string bytes = text::fromUnicode(shown);
    if (!multiLine) {
        return bytes;
    }
    std::string text;
    // The 16 spare bytes cover up to 16 line breaks without reallocating; more only grow the
    // string.
    text.reserve(bytes.size() + 16);
    for (char c : bytes) {
        if (c == '\n') {
            text += "\r\n";
        } else {
            text += c;
        }
    }
    return text;
}

// The text of a multi-line widget with every character as it stands. The document's plain text
// turns no-break spaces into blanks; its raw text keeps them and marks the line breaks with
// separators of its own, which become LF here as in the plain text.
QString widgetText(const QPlainTextEdit& edit)
{
    QString raw = edit.document()->toRawText();
    for (QChar& c : raw) {
        const char16_t u = c.unicode();
        // Each separator is replaced in place, one character for one, so positions in the result
        // match the document's positions.
        if (u == QChar::ParagraphSeparator || u == QChar::LineSeparator || u == 0xFDD0 || u == 0xFDD1) {
            c = QLatin1Char('\n');
        }
    }
    return raw;
}

// Multi-line boxes wrap at the widget's width, so no horizontal scrolling is needed for long
// lines.
QWidget* makeEdit(TextBox::Lines lines)
{
    if (lines == TextBox::Lines::Multi) {
        auto* edit = new PlainEdit;
        edit->setLineWrapMode(QPlainTextEdit::WidgetWidth);
        return edit;
    }
    return new LineEdit;
}

} // namespace

TextBox::TextBox(Parent parent, Lines lines) : Control(parent, makeEdit(lines)), m_lines(lines)
{
    // One lambda serves both widget kinds and checks onClick at click time, so onClick may be set
    // after construction.
    auto click = [this] {
        if (onClick) {
            onClick();
        }
    };
    if (multiLine()) {
        // The static_cast matches makeEdit, which built a PlainEdit exactly when the box is
        // multi-line.
        auto* edit = static_cast<PlainEdit*>(widget());
        edit->clicked = click;
        // The widget is the connection's context, so the connection ends with the widget.
        QObject::connect(edit, &QPlainTextEdit::textChanged, edit, [this] { textChangedInWidget(); });
    } else {
        auto* edit = static_cast<LineEdit*>(widget());
        edit->clicked = click;
        // 32767 is QLineEdit's own default limit; setMaxLength returns to it when the limit is 0.
        edit->setMaxLength(32767);
        QObject::connect(edit, &QLineEdit::textChanged, edit,
                         [this](const QString&) { textChangedInWidget(); });
    }
}

std::string TextBox::text() const
{
    if (widget() == nullptr) {
        return {};
    }
    if (multiLine()) {
        // The raw text keeps no-break spaces; its LFs then become CR LF.
        return fromWidgetText(widgetText(*static_cast<QPlainTextEdit*>(widget())), true);
    }
    return fromWidgetText(static_cast<QLineEdit*>(widget())->text(), false);
}

bool TextBox::fitsCodePage() const
{
    return !firstLostLetter().has_value();
}

std::optional<std::size_t> TextBox::firstLostLetter() const
{
    if (widget() == nullptr) {
        return std::nullopt;
    }
    if (!multiLine()) {
        return text::firstLostCharacter(static_cast<QLineEdit*>(widget())->text());
    }
    const QString shown = widgetText(*static_cast<QPlainTextEdit*>(widget()));
    // firstLostCharacter counts in the widget's LF form, and each LF before the lost letter is one
    // byte more in text(). Example: with shown "a\nb\nX" and X missing from the code page, the
    // index is 4; two LFs precede it, so the result is 6, X's place in "a\r\nb\r\nX".
    const std::optional<std::size_t> lost = text::firstLostCharacter(shown);
    if (!lost) {
        return std::nullopt;
    }
    // Each line break before it is CR LF in text().
    const auto codes = shown.toUcs4();
    const auto breaks = std::count(codes.begin(), codes.begin() + static_cast<qsizetype>(*lost), U'\n');
    return *lost + static_cast<std::size_t>(breaks);
}

void TextBox::setText(const std::string& value)
{
    if (widget() == nullptr) {
        return;
    }
    std::string cut = value;
    // The cut counts bytes of the CR LF form. With a limit of 5, "ab\r\ncd" becomes "ab\r\nc";
    // with a limit of 3 it would end in CR, which is dropped, leaving "ab".
    if (m_maxLength > 0 && static_cast<int>(cut.size()) > m_maxLength) {
        cut.resize(static_cast<std::size_t>(m_maxLength));
        if (multiLine() && !cut.empty() && cut.back() == '\r') {
            cut.pop_back(); // never half a line break
        }
    }
    // Comparing with the current text skips a set that would change nothing, so the cursor is left
    // alone and no change signal fires.
    if (cut == text()) {
        return;
    }
    // The widget's change signal reports the change (and runs onChange).
    if (multiLine()) {
        static_cast<QPlainTextEdit*>(widget())->setPlainText(toWidgetText(cut, true));
    } else {
        static_cast<QLineEdit*>(widget())->setText(toWidgetText(cut, false));
    }
}

void TextBox::textChangedInWidget()
{
    // The setPlainText call below fires this slot again; m_reverting makes that inner call return,
    // so the restored text is neither checked nor reported.
    if (m_reverting) {
        return;
    }
    std::string now = text();
    // Only the multi-line box needs this check, because the single-line widget enforces its own
    // maximum.
    if (multiLine() && m_maxLength > 0 && static_cast<int>(now.size()) > m_maxLength) {
        // Typing or pasting beyond the maximum length is refused: the text goes back.
        auto* edit = static_cast<QPlainTextEdit*>(widget());
        const int cursor = edit->textCursor().position();
        // grown is how many widget characters the edit added, so moving the cursor back by that
        // much lands it where the insertion began. Example: a paste of 4 characters at position 3
        // leaves the cursor at 7, and 7 - 4 puts it back at 3.
        const int grown =
            static_cast<int>(toWidgetText(now, true).size() - toWidgetText(m_shown, true).size());
        m_reverting = true;
        edit->setPlainText(toWidgetText(m_shown, true));
        QTextCursor c = edit->textCursor();
        c.setPosition(std::clamp(cursor - grown, 0, static_cast<int>(edit->toPlainText().size())));
        edit->setTextCursor(c);
        m_reverting = false;
        return;
    }
    // An edit that leaves the same text as before keeps m_shown as it is and runs no onChange.
    if (now == m_shown) {
        return;
    }
    m_shown = std::move(now);
    if (onChange) {
        onChange();
    }
}

void TextBox::setMaxLength(int characters)
{
    // A negative limit counts as 0, which means no limit; setText(text()) then cuts the current
    // text, and onChange runs through the widget signal if the text changed.
    m_maxLength = std::max(0, characters);
    if (!multiLine() && widget() != nullptr) {
        static_cast<QLineEdit*>(widget())->setMaxLength(m_maxLength > 0 ? m_maxLength : 32767);
    }
    // Text over the new limit is cut.
    setText(text());
}

bool TextBox::locked() const
{
    if (widget() == nullptr) {
        return false;
    }
    if (multiLine()) {
        return static_cast<QPlainTextEdit*>(widget())->isReadOnly();
    }
    return static_cast<QLineEdit*>(widget())->isReadOnly();
}

void TextBox::setLocked(bool locked)
{
    if (widget() == nullptr) {
        return;
    }
    if (multiLine()) {
        static_cast<QPlainTextEdit*>(widget())->setReadOnly(locked);
    } else {
        static_cast<QLineEdit*>(widget())->setReadOnly(locked);
    }
}

int TextBox::selStart() const
{
    if (widget() == nullptr) {
        return 0;
    }
    if (multiLine()) {
        return static_cast<QPlainTextEdit*>(widget())->textCursor().selectionStart();
    }
    auto* edit = static_cast<QLineEdit*>(widget());
    // QLineEdit reports -1 as the selection start when nothing is selected, so the cursor position
    // is used instead.
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

int TextBox::selLength() const
{
    if (widget() == nullptr) {
        return 0;
    }
    if (multiLine()) {
        const QTextCursor c = static_cast<QPlainTextEdit*>(widget())->textCursor();
        // Positions count in the widget's LF form, not in the CR LF bytes of text().
        return c.selectionEnd() - c.selectionStart();
    }
    return static_cast<int>(static_cast<QLineEdit*>(widget())->selectedText().size());
}

void TextBox::setSelStart(int start)
{
    if (widget() == nullptr) {
        return;
    }
    if (multiLine()) {
        auto* edit = static_cast<QPlainTextEdit*>(widget());
        QTextCursor c = edit->textCursor();
        c.setPosition(std::clamp(start, 0, static_cast<int>(edit->toPlainText().size())));
        edit->setTextCursor(c);
    } else {
        auto* edit = static_cast<QLineEdit*>(widget());
        edit->deselect();
        edit->setCursorPosition(std::clamp(start, 0, static_cast<int>(edit->text().size())));
    }
}

void TextBox::setSelLength(int length)
{
    if (widget() == nullptr) {
        return;
    }
    // The range starts at the current selection start, so callers set that first with setSelStart.
    const int start = selStart();
    if (multiLine()) {
        auto* edit = static_cast<QPlainTextEdit*>(widget());
        const int end =
            std::clamp(start + std::max(0, length), 0, static_cast<int>(edit->toPlainText().size()));
        QTextCursor c = edit->textCursor();
        // Anchoring at start and then moving with KeepAnchor selects forward from start to end.
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        edit->setTextCursor(c);
    } else {
        auto* edit = static_cast<QLineEdit*>(widget());
        const int end = std::clamp(start + std::max(0, length), 0, static_cast<int>(edit->text().size()));
        edit->setSelection(start, end - start);
    }
}

std::string TextBox::selText() const
{
    if (widget() == nullptr) {
        return {};
    }
    if (multiLine()) {
        QString selected = static_cast<QPlainTextEdit*>(widget())->textCursor().selectedText();
        // QTextCursor::selectedText marks line breaks with U+2029; they become LF before the CR LF
        // conversion.
        selected.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        return fromWidgetText(selected, true);
    }
    return fromWidgetText(static_cast<QLineEdit*>(widget())->selectedText(), false);
}

void TextBox::selectAll()
{
    setSelStart(0);
    // 1 << 30 is beyond any text, and setSelLength clamps it to the end.
    setSelLength(1 << 30);
}

} // namespace platform::ui
