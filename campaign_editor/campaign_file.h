#pragma once
// The campaign file (*.cfc): writer, reader and header preview.

#include "campaign_editor/campaign_record.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cadrell {

// Longest soldier name a campaign keeps; longer names are cut to this many characters.
constexpr std::size_t kMaxSoldierName = 15;

// Texts the campaign file cannot carry, in the editor's words. The campaign's name and author are
// written between double quotes, nothing escaped: a double quote in them would cut them short on
// reading. A soldier name is a bare line read back as an item: a comma in it (one typed inside
// quotes) would split it, a name that reads as the closing tag would end the list there, and a
// double quote that opens a name without closing it around the whole name takes part of it away.
inline constexpr const char* QuoteInTextMessage = "Don't put \" in the texts";
inline constexpr const char* CommaInNameMessage = "Don't put commas in the name";
inline constexpr const char* NamesTagInNameMessage = "Don't put <-Nomes> in the names";
inline constexpr const char* QuoteBeforeNameMessage = "Don't put \" at the start of the name";
// Said, followed by the text with '?' for those letters, of a box holding letters that the
// files' code page (Windows-1252) cannot hold.
inline constexpr const char* LostLettersMessage = "This text has letters that can't be saved: ";
// A campaign beyond what the editor reads back (see the bounds below).
inline constexpr const char* TooBigCampaignMessage = "This campaign is too big to be saved.";
// A campaign file beyond those bounds.
inline constexpr const char* DamagedCampaignMessage = "This file is corrupted or it isn't a campaign.";

// What the editor reads of a campaign file: ten times the missions and the soldier names the
// game plays, and a file size that a campaign of that many missions and names, each as long as
// a name can be, stays below. No real campaign comes near them; a file beyond them is damaged and
// is refused before it takes the memory it asks for.
constexpr std::size_t kMaxCampaignMissions = 10000;
constexpr std::size_t kMaxCampaignNames = 50000;
constexpr std::size_t kMaxCampaignFileBytes = 8 * 1024 * 1024;

// Why the campaign cannot be written so that it reads back as it stands; nothing when it can.
// The soldier names are written as the save writes them and read back with the campaign reader:
// a name that does not come back as it was typed (quotes around the whole name taken away) is
// refused, and the message names the first such name as it was typed (platform::ui::quotedPart): "Don't
// put commas in the name: ", "Don't put <-Nomes> in the names: " or "Don't put " at the start of
// the name: " and the name.
std::optional<std::string> campaignTextRefusal(const CampaignRecord& campaign);

// What a message quotes of the soldier name typed at `position` of the soldier-names box: that
// name as the author typed it (platform::ui::quotedPart around the position); empty when no name
// holds the position.
std::string quotedSoldierName(std::string_view namesText, std::size_t position);

// True when a mission of that name can be listed in a campaign and read back as the same name: a
// plain file name without commas or double quotes, not starting with a blank, and not the tag that
// closes the list.
bool campaignCanName(std::string_view missionName);

// Splits the soldier-names box into names: items separated by commas and line ends, leading
// blanks dropped, surrounding quotes removed, each cut to 15 characters. Empty items (empty or
// blank-only lines, two commas in a row) are skipped: every name typed is kept, in order, and no
// name is empty. Every place that needs the names of the box takes them from here.
std::vector<std::string> splitSoldierNames(std::string_view namesText);

// The bytes of the campaign file for a campaign.
std::string writeCampaign(const CampaignRecord& campaign);

// Fills `campaign` from a campaign file's bytes: name, author, missions and names box are
// replaced; the order option changes only when the file says "true" or "false" (any letter case).
// The missions are the items up to "<-Miss>" and the names those up to "<-Nomes>" (any letter
// case), whatever the header's count says, so that a campaign opened and saved again keeps every
// mission and name. A short or damaged file gives what it holds and never reads past its end.
// False, and `campaign` as it was, for a file beyond the editor's bounds (more bytes, missions or
// names than those above): reading stops at the first item beyond them.
bool readCampaign(std::string_view bytes, CampaignRecord& campaign);

// The three lines that describe a campaign file: its name, author and mission count.
std::string previewCampaign(std::string_view bytes);

} // namespace cadrell
