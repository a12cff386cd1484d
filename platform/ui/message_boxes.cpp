/*
 * Routes every message box through one replaceable service. messageBoxes() returns the service
 * installed with setMessageBoxes, or otherwise a single QtMessageBoxes made on first use.
 * QtMessageBoxes maps a box's icon and buttons onto a modal QMessageBox. ScriptedMessageBoxes
 * installs itself while it lives, records each box and answers from a queue filled by answer and
 * acknowledge, failing through a hook or an exception. quotedPart builds the short quotes that
 * messages give of long texts.
 */
#include "platform/ui/message_boxes.h"

#include "platform/text/codepage.h"

#include <QApplication>
#include <QMessageBox>
#include <algorithm>

namespace platform::ui {

namespace {

// Null means no service is installed, and the Qt one is used.
MessageBoxes* g_service = nullptr;

QtMessageBoxes& qtService()
{
    static QtMessageBoxes service;
    return service;
}

QString boxText(const std::string& text)
{
    QString shown = text::toUnicode(text);
    // CR LF is replaced before lone CR, so CR LF gives one line break rather than two.
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shown;
}

const char* buttonsName(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return "OK";
    case MsgButtons::YesNo:
        return "Yes/No";
    case MsgButtons::YesNoCancel:
        return "Yes/No/Cancel";
    }
    return "?";
}

const char* answerName(MsgAnswer answer)
{
    switch (answer) {
    case MsgAnswer::Ok:
        return "OK";
    case MsgAnswer::Yes:
        return "Yes";
    case MsgAnswer::No:
        return "No";
    case MsgAnswer::Cancel:
        return "Cancel";
    }
    return "?";
}

bool canAnswer(MsgButtons buttons, MsgAnswer answer)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return answer == MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return answer == MsgAnswer::Yes || answer == MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        // Yes/No/Cancel accepts Yes, No or Cancel, that is, every answer except Ok.
        return answer != MsgAnswer::Ok;
    }
    return false;
}

// The answer that changes least when a box was not expected.
MsgAnswer safestAnswer(MsgButtons buttons)
{
    switch (buttons) {
    case MsgButtons::Ok:
        return MsgAnswer::Ok;
    case MsgButtons::YesNo:
        return MsgAnswer::No;
    case MsgButtons::YesNoCancel:
        return MsgAnswer::Cancel;
    }
    return MsgAnswer::Ok;
}

} // namespace

MessageBoxes& messageBoxes()
{
    return g_service != nullptr ? *g_service : qtService();
}

MessageBoxes* setMessageBoxes(MessageBoxes* service)
{
    MessageBoxes* previous = g_service;
    g_service = service;
    return previous;
}

std::string quotedPart(std::string_view text, std::size_t at)
{
    constexpr std::size_t Before = 20;
    at = std::min(at, text.size());
    // With at = 0 there is nothing before it, so the line starts at 0. Otherwise the search looks
    // for a CR LF beginning before at.
    const std::size_t lineBreak = at == 0 ? std::string_view::npos : text.rfind("\r\n", at - 1);
    const std::size_t lineStart = lineBreak == std::string_view::npos ? 0 : lineBreak + 2;
    // find gives npos when no CR LF follows, and min turns that into the text's end.
    const std::size_t lineEnd = std::min(text.find("\r\n", at), text.size());
    if (lineEnd - lineStart <= QuotedLength) {
        return std::string(text.substr(lineStart, lineEnd - lineStart));
    }
    // Up to 20 characters before at are kept, and then the end is fixed so that 60 fit. For a
    // 200-character line with at = 100: 100 - 20 + 60 = 140, so the window is 80..139, with "..."
    // on both sides. With at = 5, the window is 0..59 and the quote ends in "...". With at = 195,
    // the end is capped at 200 and the window is 140..199, with "..." only in front.
    const std::size_t end = std::min(lineEnd, at - std::min(at - lineStart, Before) + QuotedLength);
    const std::size_t start = end - QuotedLength;
    return (start > lineStart ? "..." : "") + std::string(text.substr(start, QuotedLength)) +
           (end < lineEnd ? "..." : "");
}

MsgAnswer msgBox(std::string_view text, MsgButtons buttons, MsgIcon icon, std::string_view title)
{
    return messageBoxes().show(MsgBox{std::string(text), buttons, icon, std::string(title)});
}

MsgAnswer QtMessageBoxes::show(const MsgBox& box)
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (box.icon) {
    case MsgIcon::None:
        icon = QMessageBox::NoIcon;
        break;
    case MsgIcon::Critical:
        icon = QMessageBox::Critical;
        break;
    case MsgIcon::Exclamation:
        icon = QMessageBox::Warning;
        break;
    case MsgIcon::Information:
        icon = QMessageBox::Information;
        break;
    case MsgIcon::Question:
        icon = QMessageBox::Question;
        break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    if (box.buttons == MsgButtons::YesNo) {
        buttons = QMessageBox::Yes | QMessageBox::No;
    } else if (box.buttons == MsgButtons::YesNoCancel) {
        buttons = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    }
    // An empty title shows the application's name.
    const QString title =
        box.title.empty() ? QCoreApplication::applicationName() : text::toUnicode(box.title);
    QMessageBox message(icon, title, boxText(box.text), buttons, QApplication::activeWindow());
    if (box.buttons == MsgButtons::YesNoCancel) {
        // Escape answers Cancel only when the box has a Cancel button.
        message.setEscapeButton(QMessageBox::Cancel);
    }
    switch (message.exec()) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    case QMessageBox::Cancel:
        return MsgAnswer::Cancel;
    case QMessageBox::Ok:
        return MsgAnswer::Ok;
    // Any other result gets the answer that changes least.
    default:
        return safestAnswer(box.buttons);
    }
}

// m_previous is filled by installing this object, so the scripted service is active from
// construction on.
ScriptedMessageBoxes::ScriptedMessageBoxes() : m_previous(setMessageBoxes(this)) {}

ScriptedMessageBoxes::~ScriptedMessageBoxes()
{
    // The previous service is restored only if this one is still the one installed.
    if (&messageBoxes() == this) {
        setMessageBoxes(m_previous);
    }
}

void ScriptedMessageBoxes::answer(MsgAnswer answer)
{
    m_answers.push_back(answer);
}

void ScriptedMessageBoxes::acknowledge(int count)
{
    for (int i = 0; i < count; ++i) {
        m_answers.push_back(MsgAnswer::Ok);
    }
}

MsgAnswer ScriptedMessageBoxes::show(const MsgBox& box)
{
    // Every box is recorded before it is checked, so boxes that fail also appear in shown() and
    // texts().
    m_shown.push_back(box);
    if (m_answers.empty()) {
        return fail(box, "unexpected message box");
    }
    const MsgAnswer answer = m_answers.front();
    // The queued answer is used up even when the buttons cannot take it, so the next box gets the
    // next answer in the queue.
    m_answers.pop_front();
    if (!canAnswer(box.buttons, answer)) {
        return fail(box, std::string("message box with ") + buttonsName(box.buttons) +
                             " cannot be answered " + answerName(answer));
    }
    return answer;
}

MsgAnswer ScriptedMessageBoxes::fail(const MsgBox& box, const std::string& why)
{
    const std::string failure = why + " (title \"" + box.title + "\", buttons " + buttonsName(box.buttons) +
                                "): \"" + box.text + "\"";
    // With no hook set, the exception leaves show. With a hook, the box gets the safest answer and
    // the program goes on.
    if (!m_failure) {
        throw UnexpectedMessageBox(failure);
    }
    m_failure(failure);
    return safestAnswer(box.buttons);
}

std::vector<std::string> ScriptedMessageBoxes::texts() const
{
    std::vector<std::string> result;
    result.reserve(m_shown.size());
    for (const MsgBox& box : m_shown) {
        result.push_back(box.text);
    }
    return result;
}

void ScriptedMessageBoxes::clear()
{
    // The failure hook and the installed service stay as they are.
    m_answers.clear();
    m_shown.clear();
}

} // namespace platform::ui
