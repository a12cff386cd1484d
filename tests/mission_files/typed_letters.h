#pragma once
// Texts an author types into the editor's boxes in any letters: those the mission file holds
// (every letter of its code page, the no-break space among them) and those it cannot hold.

#include "platform/text/codepage.h"
#include "platform/ui/message_boxes.h"
#include "platform/ui/text_box.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QString>

#include <string>

namespace typed_letters {

// Puts a text given in UTF-8 into the box, as typing or pasting it would.
inline void typeUtf8(platform::ui::TextBox& box, const std::string& utf8)
{
    const QString text = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
    if (box.multiLine()) {
        static_cast<QPlainTextEdit*>(box.widget())->setPlainText(text);
    } else {
        static_cast<QLineEdit*>(box.widget())->setText(text);
    }
}

// The same for a text of the code page.
inline void typeBytes(platform::ui::TextBox& box, const std::string& windows1252)
{
    const QByteArray utf8 = platform::text::toUnicode(windows1252).toUtf8();
    typeUtf8(box, utf8.toStdString());
}

// Typed in UTF-8, and as the box gives it back: '?' for each letter the code page lacks.
struct Unsavable
{
    const char* typed;
    const char* shown;
};
inline constexpr Unsavable unsavableTexts[] = {
    {"\xCE\xA9mega camp", "?mega camp"},              // a Greek capital omega
    {"Ataque \xE6\xB8\xB8\xE5\x87\xBB", "Ataque ??"}, // two Chinese letters
    {"Go \xF0\x9F\x98\x80 now", "Go ? now"},          // an emoji, beyond the basic plane
    {"Caf\xC3\xA9 \xE2\x80\x94 \xC5\x81\xC3\xB3\x64\xC5\xBA",
     "Caf\xE9 \x97 ?\xF3\x64?"}, // accents in and out
};

// The one message box of the refusal of `text`, and the text still in its box as typed.
inline void expectRefused(const platform::ui::ScriptedMessageBoxes& boxes, const platform::ui::TextBox& box,
                          const Unsavable& text)
{
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].text, std::string("This text has letters that can't be saved: ") + text.shown);
    EXPECT_EQ(boxes.shown()[0].icon, platform::ui::MsgIcon::Critical);
    EXPECT_EQ(boxes.shown()[0].title, "Editor");
    EXPECT_FALSE(box.fitsCodePage()) << "what was typed stays in its box";
    EXPECT_EQ(box.text(), text.shown);
}

// Every letter of the code page from 0x80 up (the no-break space, the euro sign, the quotes,
// the accented letters), with a few plain ones: all of them are saved and read back as typed.
inline std::string codePageLetters()
{
    std::string letters = "Ok ";
    for (int byte = 0x80; byte <= 0xFF; ++byte) {
        if (byte != 0x81 && byte != 0x8D && byte != 0x8F && byte != 0x90 && byte != 0x9D) {
            letters.push_back(static_cast<char>(byte));
        }
    }
    return letters;
}

} // namespace typed_letters
