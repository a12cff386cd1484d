#pragma once
// The mission file (*.cfm): the tagged text file that the editor writes and reads and the game
// plays. Every line ends with CR LF.

#include "mission_editor/files/mission_model.h"

#include "platform/text/text_file.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace plotwright {

// The largest mission file: the editor opens none larger and saves none larger, and the game
// plays none larger (it holds the same bound). A mission with every list full (a 50 x 50 map,
// 50 objects and 50 enemies, 40 animations and 40 AI animations of 50 lines, 100 conditions of
// 10 + 10 lines) takes some 1.3 MB with texts of 200 characters and 6 MB with texts of 1000: the
// bound is well above any mission a person makes. A larger file is damaged, refused before it
// is read.
inline constexpr std::size_t LargestMissionFile = 32 * 1024 * 1024;
inline constexpr const char* MissionTooBigMessage = "This mission is too big to be saved.";

// The texts of a mission (its name, author and brief, the lines of its animations and conditions)
// are written between double quotes with nothing escaped, so a double quote inside one would cut
// it short when the file is read. The editor refuses it where the text is typed.
inline constexpr const char* QuoteInTextMessage = "Don't put \" in the texts";
bool fitsQuotedText(std::string_view text);

// The bytes of the mission file for the model as it stands. A troop that was not placed is
// written at cell 01,01. Line breaks inside a text are written as blanks, so that every text
// stays on its own line and the file can be read back.
std::string missionFileBytes(const MissionModel& model);

struct SaveResult
{
    bool ok = false;
    bool tooBig = false; // the file would be larger than LargestMissionFile: nothing was written
    std::string error;   // the system's reason when the write failed
};

// Gets the mission ready to be saved and gives its file's bytes: stores the lines shown in
// TaskList and TaskAIList into their animations and sets the troop caption to
// "Position: 01,01" when no position was placed.
std::string preparedMissionBytes(MissionModel& model);

// Writes a mission file's bytes to `path` whole through a temporary file, so that a failed write
// leaves the previous file as it was. Bytes beyond LargestMissionFile, which no reader takes, are
// not written at all.
SaveResult writeMissionFile(const std::string& path, const std::string& bytes);

// Both of the above. The file name and the unsaved-changes flag are the caller's to update.
SaveResult saveMission(MissionModel& model, const std::string& path);

} // namespace plotwright
