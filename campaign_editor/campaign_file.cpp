#include "campaign_editor/campaign_file.h"

#include "platform/text/codepage.h"
#include "platform/text/file_names.h"
#include "platform/text/text_file.h"
#include "platform/text/vb.h"
#include "platform/ui/message_boxes.h"

#include <algorithm>
#include <limits>

namespace cadrell {

namespace {

constexpr std::string_view kCrLf = "\r\n";

// Items of a file, read from its start; past the end of the bytes every read gives nothing.
void skipItems(platform::text::TextReader& reader, int count)
{
    for (int i = 0; i < count && !reader.atEnd(); ++i) {
        reader.readItem();
    }
}

// Number of missions announced by the header; 0 for anything but a positive number.
std::size_t missionCount(const std::string& item)
{
    const double value = vb::val(item);
    if (!(value > 0)) {
        return 0;
    }
    if (value >= static_cast<double>(std::numeric_limits<std::size_t>::max() / 2)) {
        return std::numeric_limits<std::size_t>::max() / 2;
    }
    return static_cast<std::size_t>(value);
}

// What the author typed for one name of the soldier-names box, and the name the save writes of
// it (the item the reader takes, blanks before it dropped, not yet cut to its longest).
struct NameEntry
{
    std::string typed;
    std::string name;
    std::size_t begin = 0; // where the entry stands in the box's text, blanks before it left out
    std::size_t end = 0;
};

// The name a typed entry stands for: double quotes around the whole of it are taken away, as the
// reader takes them, with the blanks after the opening one; anything else stays as typed. (A quote
// between them ends the reader's item there, so such an entry never reads back as this name.)
std::string typedName(std::string_view typed)
{
    std::string_view inner = typed.substr(0, typed.find_last_not_of(' ') + 1);
    if (inner.size() >= 2 && inner.front() == '"' && inner.back() == '"') {
        inner = inner.substr(1, inner.size() - 2);
        inner.remove_prefix(std::min(inner.find_first_not_of(' '), inner.size()));
        return std::string(inner);
    }
    return std::string(typed);
}

// The entries of the names box, one for each item the reader takes from it, in order; what holds
// nothing but blanks (an empty or blank-only line, two commas in a row) is no entry.
std::vector<NameEntry> nameEntries(std::string_view namesText)
{
    std::string box(namesText);
    box += kCrLf;
    platform::text::TextReader reader(box);
    std::vector<NameEntry> entries;
    while (!reader.atEnd()) {
        const std::size_t start = reader.position();
        std::string name = reader.readItem();
        std::string_view typed = std::string_view(box).substr(start, reader.position() - start);
        // Less the comma or line end the reader took after the item.
        if (typed.ends_with(',') || typed.ends_with('\r')) {
            typed.remove_suffix(1);
        } else if (typed.ends_with('\n')) {
            typed.remove_suffix(typed.ends_with(kCrLf) ? 2 : 1);
        }
        const std::size_t blanks = std::min(typed.find_first_not_of(' '), typed.size());
        typed.remove_prefix(blanks);
        if (typed.empty()) {
            continue;
        }
        // Blanks inside quotes are dropped too, so the name reads back as it is written.
        name.erase(0, name.find_first_not_of(' '));
        entries.push_back({typedName(typed), std::move(name), start + blanks, start + blanks + typed.size()});
    }
    return entries;
}

// A name of the box as it was typed, without the blanks after it.
std::string_view typedText(std::string_view namesText, const NameEntry& entry)
{
    const std::string_view typed = namesText.substr(entry.begin, entry.end - entry.begin);
    return typed.substr(0, typed.find_last_not_of(' ') + 1);
}

// A refusal of one name of the box, naming it as it was typed.
std::string nameRefusal(const char* message, std::string_view namesText, const NameEntry& entry)
{
    return std::string(message) + ": " + platform::ui::quotedPart(typedText(namesText, entry));
}

std::string cutName(std::string name)
{
    if (name.size() > kMaxSoldierName) {
        name.resize(kMaxSoldierName);
    }
    return name;
}

} // namespace

std::optional<std::string> campaignTextRefusal(const CampaignRecord& campaign)
{
    for (const std::string* text : {&campaign.name, &campaign.author}) {
        if (text->find('"') != std::string::npos) {
            return QuoteInTextMessage;
        }
    }
    // The file as the save writes it, read back as the editor reads it: every name typed must come
    // back as typed, cut to its longest.
    CampaignRecord back;
    if (!readCampaign(writeCampaign(campaign), back)) {
        return TooBigCampaignMessage;
    }
    const std::vector<std::string> namesBack = platform::text::splitLines(back.namesText);
    std::size_t next = 0;
    for (const NameEntry& entry : nameEntries(campaign.namesText)) {
        if (next < namesBack.size() && namesBack[next] == cutName(entry.typed)) {
            ++next;
            continue;
        }
        if (entry.name.find(',') != std::string::npos) {
            return nameRefusal(CommaInNameMessage, campaign.namesText, entry);
        }
        if (platform::text::lowerCase(cutName(entry.name)) == "<-nomes>") {
            return nameRefusal(NamesTagInNameMessage, campaign.namesText, entry);
        }
        return nameRefusal(QuoteBeforeNameMessage, campaign.namesText, entry);
    }
    return std::nullopt;
}

std::string quotedSoldierName(std::string_view namesText, std::size_t position)
{
    for (const NameEntry& entry : nameEntries(namesText)) {
        if (position >= entry.begin && position < entry.end) {
            return platform::ui::quotedPart(typedText(namesText, entry), position - entry.begin);
        }
    }
    return {};
}

bool campaignCanName(std::string_view missionName)
{
    return platform::text::isPlainFileName(missionName) &&
           missionName.find_first_of(",\"") == std::string_view::npos && missionName.front() != ' ' &&
           platform::text::compareNoCase(missionName, "<-Miss>") != 0;
}

std::vector<std::string> splitSoldierNames(std::string_view namesText)
{
    std::vector<std::string> names;
    for (NameEntry& entry : nameEntries(namesText)) {
        // Quotes around nothing but blanks hold no name; such an entry is refused at a save.
        if (!entry.name.empty()) {
            names.push_back(cutName(std::move(entry.name)));
        }
    }
    return names;
}

std::string writeCampaign(const CampaignRecord& campaign)
{
    platform::text::TextWriter out;
    out.line("<Campanha>");
    out.quoted(campaign.name);
    out.quoted(campaign.author);
    out.count(static_cast<long long>(campaign.missions.size()));
    out.flag(campaign.keepOrder);
    out.line("<-Campanha>");
    out.line("<Miss>");
    for (const std::string& mission : campaign.missions) {
        out.line(mission);
    }
    out.line("<-Miss>");
    out.line("<Nomes>");
    for (const std::string& name : splitSoldierNames(campaign.namesText)) {
        out.line(name);
    }
    out.line("<-Nomes>");
    return out.bytes();
}

bool readCampaign(std::string_view bytes, CampaignRecord& campaign)
{
    if (bytes.size() > kMaxCampaignFileBytes) {
        return false;
    }
    CampaignRecord read;
    read.keepOrder = campaign.keepOrder;
    platform::text::TextReader reader{std::string(bytes)};
    reader.readItem(); // "<Campanha>"
    read.name = reader.readItem();
    read.author = reader.readItem();
    const std::size_t count = missionCount(reader.readItem());
    const std::string flag = platform::text::lowerCase(reader.readItem());
    if (flag == "false") {
        read.keepOrder = false;
    } else if (flag == "true") {
        read.keepOrder = true;
    }
    skipItems(reader, 2); // "<-Campanha>", "<Miss>"

    // The missions run up to "<-Miss>", as the game reads them: a count that another program got
    // wrong neither drops missions nor takes tags and names for missions. Only a file cut short
    // before that tag is held to its count, so what is left of the lost tags is no mission.
    bool listClosed = false;
    while (!reader.atEnd()) {
        std::string item = reader.readItem();
        if (platform::text::lowerCase(item) == "<-miss>") {
            listClosed = true;
            break;
        }
        if (read.missions.size() == kMaxCampaignMissions) {
            return false;
        }
        read.missions.push_back(std::move(item));
    }
    if (!listClosed && read.missions.size() > count) {
        read.missions.resize(count);
    }
    skipItems(reader, 1); // "<Nomes>"

    // The names run up to "<-Nomes>" or to the end of the file. A last name that the end of a
    // damaged file cuts off from its closing tag is kept.
    std::size_t names = 0;
    while (!reader.atEnd()) {
        const std::string item = reader.readItem();
        if (platform::text::lowerCase(item) == "<-nomes>") {
            break;
        }
        if (reader.atEnd() && item.empty()) {
            break;
        }
        if (++names > kMaxCampaignNames) {
            return false;
        }
        read.namesText += item;
        read.namesText += kCrLf;
    }
    campaign = std::move(read);
    return true;
}

std::string previewCampaign(std::string_view bytes)
{
    platform::text::TextReader reader{std::string(bytes)};
    reader.readItem(); // "<Campanha>"
    const std::string name = reader.readItem();
    const std::string author = reader.readItem();
    const std::string count = vb::rtrim(reader.readItem());
    std::string info;
    info += "Nome: " + name + std::string(kCrLf);
    info += "Autor: " + author + std::string(kCrLf);
    info += "Miss\xF5"
            "es: " +
            count + std::string(kCrLf);
    return info;
}

} // namespace cadrell
