/*
 * Implements the shared control base over a Qt widget held through a QPointer. Every getter and
 * setter first checks that the widget still exists, so a control whose widget Qt already destroyed
 * with its parent reads as zero-sized, hidden, disabled and unfocused, and its setters do nothing.
 * A KeyRelay, installed as an event filter on the widget and on every widget passed to watchKeys,
 * turns Qt key and focus-out events into the control's onKeyDown, onKeyUp, onKeyPress and
 * onLostFocus callbacks. Free helpers map the programs' font choices to Qt fonts and cut long
 * texts to what a control can show.
 */
#include "platform/ui/control.h"

#include "platform/text/codepage.h"
#include "platform/ui/form.h"
#include "platform/ui/keys.h"

#include <algorithm>

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPalette>

namespace platform::ui {

Parent::Parent(Form& form) : m_widget(form.widget()) {}

Parent::Parent(Control& container) : m_widget(container.clientWidget()) {}

// Passes the key events of the control's widgets to the control's handlers.
class Control::KeyRelay : public QObject
{
public:
    explicit KeyRelay(Control& owner) : m_owner(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Focus leaving for a popup menu or for another window is not reported. The event still
        // passes on, so Qt handles it as usual.
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<const QFocusEvent&>(*event).reason();
            if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason &&
                m_owner.onLostFocus) {
                m_owner.onLostFocus();
            }
            return false;
        }
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) {
            return false;
        }
        auto* w = qobject_cast<QWidget*>(watched);
        // The enabled check is made on the watched widget, so a disabled widget's keys reach no
        // handler.
        if (w == nullptr || !w->isEnabled()) {
            return false;
        }
        const auto& key = static_cast<const QKeyEvent&>(*event);
        const int code = keyCodeOf(key);
        // One press may fire both onKeyDown and then onKeyPress. Each fires only for a nonzero key
        // code or character, so a key with no code still gives its character.
        if (event->type() == QEvent::KeyPress) {
            if (code != 0 && m_owner.onKeyDown) {
                m_owner.onKeyDown(code, shiftOf(key));
            }
            const int ascii = keyAsciiOf(key);
            if (ascii != 0 && m_owner.onKeyPress) {
                m_owner.onKeyPress(ascii);
            }
        } else if (code != 0 && m_owner.onKeyUp && !key.isAutoRepeat()) {
            m_owner.onKeyUp(code, shiftOf(key));
        }
        // Returning false lets the widget itself still receive every key, after the handlers have
        // run.
        return false;
    }

private:
    Control& m_owner;
};

// The relay is built in the initializer list so it exists before it is installed. With no parent
// widget, the widget is neither reparented nor shown.
Control::Control(Parent parent, QWidget* widget)
    : m_widget(widget), m_keyRelay(std::make_unique<KeyRelay>(*this))
{
    if (parent.widget() != nullptr) {
        widget->setParent(parent.widget());
        widget->show();
    }
    widget->installEventFilter(m_keyRelay.get());
}

Control::~Control()
{
    // When Qt has already deleted the widget with its parent, the QPointer is null and nothing is
    // deleted a second time.
    if (m_widget) {
        m_widget->removeEventFilter(m_keyRelay.get());
        delete m_widget.data();
    }
}

void Control::watchKeys(QWidget* widget)
{
    widget->installEventFilter(m_keyRelay.get());
}

int Control::left() const
{
    return m_widget ? m_widget->x() : 0;
}
int Control::top() const
{
    return m_widget ? m_widget->y() : 0;
}
int Control::width() const
{
    return m_widget ? m_widget->width() : 0;
}
int Control::height() const
{
    return m_widget ? m_widget->height() : 0;
}

void Control::setLeft(int left)
{
    move(left, top());
}
void Control::setTop(int top)
{
    move(left(), top);
}
// Width and height go through resize, so a negative value becomes 0.
void Control::setWidth(int width)
{
    resize(width, height());
}
void Control::setHeight(int height)
{
    resize(width(), height);
}

void Control::move(int left, int top)
{
    if (m_widget) {
        m_widget->move(left, top);
    }
}

void Control::move(int left, int top, int width, int height)
{
    if (m_widget) {
        // Negative sizes are clamped to 0: move(5, 5, -3, 10) gives a 0 by 10 widget at (5, 5).
        m_widget->setGeometry(left, top, std::max(0, width), std::max(0, height));
    }
}

void Control::resize(int width, int height)
{
    if (m_widget) {
        m_widget->resize(std::max(0, width), std::max(0, height));
    }
}

bool Control::visible() const
{
    // isHidden reflects only the widget's own flag, not whether an ancestor is hidden.
    return m_widget && !m_widget->isHidden();
}

void Control::setVisible(bool visible)
{
    if (m_widget) {
        m_widget->setVisible(visible);
    }
}

bool Control::enabled() const
{
    // WA_ForceDisabled is set only by the widget's own setEnabled(false), so a control inside a
    // disabled container still reads as enabled.
    return m_widget && !m_widget->testAttribute(Qt::WA_ForceDisabled);
}

void Control::setEnabled(bool enabled)
{
    if (m_widget) {
        m_widget->setEnabled(enabled);
    }
}

void Control::setFocus()
{
    if (m_widget) {
        m_widget->setFocus(Qt::OtherFocusReason);
    }
}

bool Control::hasFocus() const
{
    // The focus is checked against the window's focus widget, which keeps its value even while the
    // window is not the active one.
    return m_widget && m_widget->window()->focusWidget() == m_widget.data();
}

void Control::setToolTipText(const std::string& text)
{
    if (m_widget) {
        m_widget->setToolTip(text::toUnicode(text));
    }
}

std::string Control::toolTipText() const
{
    return m_widget ? text::fromUnicode(m_widget->toolTip()) : std::string();
}

void Control::setFont(const gfx::Font& font)
{
    if (m_widget) {
        m_widget->setFont(qtFont(font));
    }
}

std::size_t Control::charactersShown() const
{
    if (!m_widget) {
        return 0;
    }
    // Worked example: a height of 100 with a line spacing of 16 gives 100 / 16 = 6 rows, plus 2,
    // so 8; at a width of 200 that allows 1600 characters. The max(1, …) guards keep the division
    // and the product away from zero.
    const int rows = m_widget->height() / std::max(1, QFontMetrics(m_widget->font()).lineSpacing()) + 2;
    return static_cast<std::size_t>(rows) * static_cast<std::size_t>(std::max(1, m_widget->width()));
}

std::string shownIn(const Control& control, std::string_view text)
{
    const std::size_t most = control.charactersShown();
    std::string shown;
    shown.reserve(std::min(text.size(), most + 2));
    std::size_t inLine = 0;
    for (const char c : text) {
        // CR and LF are always kept and restart the count, so each line is cut on its own. With
        // most = 3, "abcdef\r\nxy" becomes "abc\r\nxy".
        if (c == '\r' || c == '\n') {
            inLine = 0;
            shown += c;
        } else if (inLine < most) {
            ++inLine;
            shown += c;
        }
    }
    return shown;
}

void Control::setForeColor(gfx::Rgb colour)
{
    if (!m_widget) {
        return;
    }
    QPalette palette = m_widget->palette();
    // Only the low 24 bits are used. Three roles are set so that labels, editable text and button
    // text all take the colour.
    const QColor c = QColor::fromRgb(colour & 0xFFFFFF);
    palette.setColor(QPalette::WindowText, c);
    palette.setColor(QPalette::Text, c);
    palette.setColor(QPalette::ButtonText, c);
    m_widget->setPalette(palette);
}

void Control::setBackColor(gfx::Rgb colour)
{
    if (!m_widget) {
        return;
    }
    QPalette palette = m_widget->palette();
    const QColor c = QColor::fromRgb(colour & 0xFFFFFF);
    palette.setColor(QPalette::Window, c);
    palette.setColor(QPalette::Base, c);
    palette.setColor(QPalette::Button, c);
    m_widget->setPalette(palette);
    // Without autofill, many child widgets would not paint the Window colour at all.
    m_widget->setAutoFillBackground(true);
}

void Control::bringToFront()
{
    if (m_widget) {
        m_widget->raise();
    }
}

void Control::sendToBack()
{
    if (m_widget) {
        m_widget->lower();
    }
}

QFont qtFont(const gfx::Font& font)
{
    QString family = text::toUnicode(font.family);
    bool bold = font.bold;
    const std::string lower = text::lowerCase(font.family);
    // Family names are compared lower-cased, so "ARIAL" maps like "Arial". "Arial Black" becomes
    // bold DejaVu Sans, and any other family is passed through as given.
    if (lower == "arial black") {
        family = QStringLiteral("DejaVu Sans");
        bold = true;
    } else if (lower == "ms sans serif" || lower == "arial" || lower == "tahoma") {
        family = QStringLiteral("DejaVu Sans");
    } else if (lower == "terminal" || lower == "pixel") {
        family = QStringLiteral("DejaVu Sans Mono");
    }
    QFont result(family);
    // A zero or negative point size becomes 1.
    result.setPointSize(std::max(1, font.pointSize));
    result.setBold(bold);
    return result;
}

} // namespace platform::ui
