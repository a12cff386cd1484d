#include "mission_editor/files/typed_text.h"

#include "platform/text/codepage.h"
#include "platform/ui/message_boxes.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <algorithm>

namespace plotwright {

namespace ui = platform::ui;

namespace {

constexpr std::size_t LettersBeforeTheLost = 20;

// Where the box's text() has its first letter the code page lacks: text() gives one byte for
// each character the box shows (that '?'), and CR LF for each line break of a box of several
// lines. The end of the text when every letter fits.
std::size_t firstLostLetter(const ui::TextBox& box)
{
    QString shown;
    if (const auto* line = qobject_cast<const QLineEdit*>(box.widget())) {
        shown = line->text();
    } else if (const auto* lines = qobject_cast<const QPlainTextEdit*>(box.widget())) {
        shown = lines->document()->toRawText();
    }
    std::size_t position = 0;
    for (const char32_t code : shown.toUcs4()) {
        const bool lineBreak = code == '\n' || code == QChar::ParagraphSeparator ||
                               code == QChar::LineSeparator || code == 0xFDD0 || code == 0xFDD1;
        if (lineBreak && box.multiLine()) {
            position += 2;
            continue;
        }
        if (!platform::text::fromUnicodeExactly(QString::fromUcs4(&code, 1))) {
            return position;
        }
        ++position;
    }
    return position;
}

} // namespace

std::string unsavablePart(std::string_view text, std::size_t firstLost)
{
    firstLost = std::min(firstLost, text.size());
    const std::size_t before = text.rfind("\r\n", firstLost);
    const std::size_t lineStart = before == std::string_view::npos ? 0 : before + 2;
    const std::size_t lineEnd = std::min(text.find("\r\n", firstLost), text.size());
    if (lineEnd - lineStart <= UnsavablePartLength) {
        return std::string(text.substr(lineStart, lineEnd - lineStart));
    }
    std::size_t start = firstLost - std::min(firstLost - lineStart, LettersBeforeTheLost);
    const std::size_t end = std::min(lineEnd, start + UnsavablePartLength);
    start = end - UnsavablePartLength;
    return (start > lineStart ? "..." : "") + std::string(text.substr(start, end - start)) +
           (end < lineEnd ? "..." : "");
}

bool refuseUnsavableLetters(std::initializer_list<const ui::TextBox*> boxes)
{
    for (const ui::TextBox* box : boxes) {
        if (!box->fitsCodePage()) {
            ui::msgBox(std::string(UnsavableLettersMessage) +
                           unsavablePart(box->text(), firstLostLetter(*box)),
                       ui::MsgButtons::Ok, ui::MsgIcon::Critical, "Editor");
            return true;
        }
    }
    return false;
}

} // namespace plotwright
