#pragma once
// The texts an author types into the boxes whose text goes into the mission file (the mission's
// name, author and brief, animation names, task lines, condition lines). The file holds
// Windows-1252 text: a letter it lacks would be saved as '?', so such a text is refused where it
// is entered, before anything is kept, and stays in its box.

#include "platform/ui/text_box.h"

#include <initializer_list>

namespace plotwright {

// Said, followed by the part of the text at fault as the file would have it (the line of the first
// letter the file cannot hold, platform::ui::quotedPart), '?' for those letters.
inline constexpr const char* UnsavableLettersMessage = "This text has letters that can't be saved: ";

// Shows the refusal of the first box whose text has a letter the file cannot hold (critical icon,
// title "Editor") and gives true; false when every box's text can be saved as typed.
bool refuseUnsavableLetters(std::initializer_list<const platform::ui::TextBox*> boxes);

} // namespace plotwright
