#pragma once
// The texts an author types into the boxes whose text goes into the mission file (the mission's
// name, author and brief, animation names, task lines, condition lines). The file holds
// Windows-1252 text: a letter it lacks would be saved as '?', so such a text is refused where it
// is entered, before anything is kept, and stays in its box.

#include "platform/ui/text_box.h"

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

namespace plotwright {

// Said, followed by the part of the text at fault as the file would have it: '?' for the letters
// the file cannot hold.
inline constexpr const char* UnsavableLettersMessage = "This text has letters that can't be saved: ";

// The most characters of a refused text that its message quotes.
inline constexpr std::size_t UnsavablePartLength = 60;

// The part of a refused text that its message quotes, so that the message keeps an ordinary size
// whatever the box holds: the line (lines are parted by CR LF) that holds position `firstLost`,
// the first letter the file cannot hold; of a longer line, UnsavablePartLength characters around
// that letter, with "..." where the line goes on.
std::string unsavablePart(std::string_view text, std::size_t firstLost);

// Shows the refusal of the first box whose text has a letter the file cannot hold (critical icon,
// title "Editor") and gives true; false when every box's text can be saved as typed.
bool refuseUnsavableLetters(std::initializer_list<const platform::ui::TextBox*> boxes);

} // namespace plotwright
