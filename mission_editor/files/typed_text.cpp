/*
 * Checks the given boxes in order, and at the first whose text has a letter the file cannot hold,
 * shows a critical message quoting the part at fault and returns true.
 */
#include "mission_editor/files/typed_text.h"

#include "platform/ui/message_boxes.h"

#include <optional>
#include <string>

namespace plotwright {

namespace ui = platform::ui;

bool refuseUnsavableLetters(std::initializer_list<const ui::TextBox*> boxes)
{
    for (const ui::TextBox* box : boxes) {
        if (const std::optional<std::size_t> lost = box->firstLostLetter()) {
            ui::msgBox(std::string(UnsavableLettersMessage) + ui::quotedPart(box->text(), *lost),
                       ui::MsgButtons::Ok, ui::MsgIcon::Critical, "Editor");
            return true;
        }
    }
    return false;
}

} // namespace plotwright
