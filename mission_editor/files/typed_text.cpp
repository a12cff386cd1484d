#include "mission_editor/files/typed_text.h"

#include "platform/ui/message_boxes.h"

#include <string>

namespace plotwright {

namespace ui = platform::ui;

bool refuseUnsavableLetters(std::initializer_list<const ui::TextBox*> boxes)
{
    for (const ui::TextBox* box : boxes) {
        if (!box->fitsCodePage()) {
            ui::msgBox(std::string(UnsavableLettersMessage) + box->text(), ui::MsgButtons::Ok,
                       ui::MsgIcon::Critical, "Editor");
            return true;
        }
    }
    return false;
}

} // namespace plotwright
