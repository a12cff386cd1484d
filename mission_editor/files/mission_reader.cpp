/*
 * Parses mission bytes into a MissionModel through MissionReader, which walks the sections in a
 * fixed order: header, map, objects, then either the end or the enemies, the troop and the tagged
 * blocks. Every malformed case throws NotAMission. readMission catches it and returns nothing, so
 * the copy of the current model it fills is handed back only when the whole file was read.
 * previewMission reads just the header lines for the open dialog and checks none of them.
 * openMission adds the file read with its size cap and replaces the caller's model only on
 * success.
 */
#include "mission_editor/files/mission_reader.h"

#include "mission_editor/files/code_tables.h"
#include "mission_editor/files/mission_writer.h"

#include "platform/text/text_file.h"
#include "platform/text/vb.h"

namespace plotwright {

namespace {

// A line less its first and last character (the double quotes of a quoted line).
std::string unquoted(const std::string& line)
{
    // A line of fewer than two characters gives an empty text rather than a negative length.
    if (line.size() < 2) {
        return {};
    }
    return line.substr(1, line.size() - 2);
}

// Parses with vb::val and rounds with vb::nearest. A value outside ±1e9, and NaN (both comparisons
// fail), gives -1, which every caller's range check then rejects.
int wholeNumber(std::string_view text)
{
    const double value = vb::val(text);
    if (!(value > -1e9 && value < 1e9)) {
        return -1; // far outside every range the file uses
    }
    return static_cast<int>(vb::nearest(value));
}

// Thrown inside the reader when the bytes are not a mission.
struct NotAMission
{
};

// Holds the input, the target model and the counts of animations read so far. Any step that finds
// something other than the expected mission layout throws NotAMission.
class MissionReader
{
public:
    // The bytes are copied into the reader's own string, so the caller's view need not outlive it.
    MissionReader(std::string_view bytes, MissionModel& model) : m_in(std::string(bytes)), m_model(model) {}

    // The calls must follow the file's section order. A file that ends with "<Fim>" right after
    // the objects is complete, and the troop and the blocks stay as they were in the model.
    void read()
    {
        header();
        map();
        objects();
        // When this line is not "<Fim>", it is taken as the opener of the enemies list, and its
        // text is not checked.
        if (line() == "<Fim>") {
            requireEnd();
            return;
        }
        enemies();
        troop();
        blocks();
    }

private:
    // Reading past the end, or a read that does not advance, throws. Without the progress check
    // the section loops could spin forever on input that never reaches their closing tag.
    std::string line()
    {
        if (m_in.atEnd()) {
            throw NotAMission{};
        }
        const std::size_t before = m_in.position();
        std::string text = m_in.readLine();
        if (m_in.position() == before) {
            throw NotAMission{};
        }
        m_last = text;
        return text;
    }

    // Clears m_last so that the final check in blocks() is satisfied only by a whole line "<Fim>",
    // never by an item.
    std::string item()
    {
        if (m_in.atEnd()) {
            throw NotAMission{};
        }
        const std::size_t before = m_in.position();
        std::string text = m_in.readItem();
        if (m_in.position() == before) {
            throw NotAMission{};
        }
        m_last.clear();
        return text;
    }

    // Each skipped line must exist; running out throws like any other short file.
    void skip(int lines)
    {
        for (int i = 0; i < lines; ++i) {
            line();
        }
    }

    static void require(bool condition)
    {
        if (!condition) {
            throw NotAMission{};
        }
    }

    void requireEnd() const { require(m_in.atEnd()); }

    // Skips the opening tag, reads the quoted title and author and then the width and height. It
    // finally skips "<-Info>" and "<Map>", whose texts are not checked.
    void header()
    {
        skip(1);
        m_model.MissionTitle = unquoted(line());
        m_model.MissionAuthor = unquoted(line());
        const int width = wholeNumber(line());
        const int height = wholeNumber(line());
        // Both sizes are checked before the model is touched, so the map loop never runs outside
        // MinMapSize .. MaxMapSize.
        require(width >= MinMapSize && width <= MaxMapSize);
        require(height >= MinMapSize && height <= MaxMapSize);
        m_model.MapWidth = width;
        m_model.MapHeight = height;
        skip(2);
    }

    // Each row holds two characters per cell, and cell x starts at position 2x − 1: x = 3 takes
    // characters 5 and 6. Cells beyond the file's width and height keep their old text. The
    // trailing skip drops "<-Map>" and "<Objts>".
    void map()
    {
        for (int y = 1; y <= m_model.MapHeight; ++y) {
            const std::string row = line();
            for (int x = 1; x <= m_model.MapWidth; ++x) {
                m_model.Map(x, y) = vb::mid(row, 2 * x - 1, 2);
            }
        }
        skip(2);
    }

    void objects()
    {
        for (std::string entry = item(); entry != "<-Objts>"; entry = item()) {
            // The count is checked before each add, so at most MaxObjects entries are kept and one
            // more throws.
            require(m_model.ObjList.count() < MaxObjects);
            m_model.ObjList.add(entry);
        }
    }

    void enemies()
    {
        for (std::string entry = item(); entry != "<-Inimigos>"; entry = item()) {
            // Same cap as the objects, with MaxEnemies.
            require(m_model.DollList.count() < MaxEnemies);
            m_model.DollList.add(entry);
        }
    }

    // The position from 0 of a troop combo entry, from a code line counted from 1.
    template <std::size_t N> int troopEntry(const std::array<std::string_view, N>& table)
    {
        // A code of "3" gives position 2. A code of 0 or a non-number (−1 from wholeNumber) gives
        // a negative position and throws.
        const int position = wholeNumber(unquoted(line())) - 1;
        require(position >= 0 && static_cast<std::size_t>(position) < table.size());
        return position;
    }

    void troop()
    {
        // Skips "<Tropa>". The position line is quoted, for example "05,07", and is stored behind
        // TroopPositionPrefix as the troop caption.
        skip(1);
        m_model.TroopPos = std::string(TroopPositionPrefix) + unquoted(line());
        m_model.TroopSizeCombo = troopEntry(TroopSizeTexts);
        m_model.TroopTeamCombo = troopEntry(TeamTexts);
        m_model.TroopAlignCombo = troopEntry(AlignTexts);
        m_model.TroopViewCombo = troopEntry(ViewTexts);
        // The clip code is the single character after the opening quote, for example 2 from the
        // line "2" in quotes. It must index ClipTexts.
        const int clips = wholeNumber(vb::mid(line(), 2, 1));
        require(clips >= 0 && static_cast<std::size_t>(clips) < ClipTexts.size());
        m_model.TroopClipNum = clips;
        skip(1);
    }

    void blocks()
    {
        // Reads block after block until the input ends. Lines matching no known kind, such as the
        // closing "<-Cond>", are passed over.
        while (!m_in.atEnd()) {
            const std::string text = line();
            const std::string kind = vb::left(text, 5);
            if (kind == "<Anim") {
                // "<Anim-Walk>" has 11 characters, so the name runs from position 7 for 11 − 7 = 4
                // characters: "Walk", without the closing '>'. The AI form starts at 8 because
                // "<AniAI-" is one character longer.
                animation(text, 7, "<-Anim>", m_model.AnimName, m_model.AnimTask, m_model.AnimationList,
                          m_animations);
                // Set to the first slot once any animation has been read.
                m_model.CurAnim = 1;
            } else if (kind == "<AniA") {
                animation(text, 8, "<-AniAI>", m_model.AiAnimName, m_model.AiAnimTask,
                          m_model.AnimationAIList, m_aiAnimations);
                m_model.CurAiAnim = 1;
            } else if (kind == "<Cond") {
                condition(text);
            } else if (kind == "<Resu") {
                // The brief is read as one item; the second item consumes the closing "<-Resumo>".
                m_model.MissionBrief = item();
                item();
            } else if (text == "<Fim>") {
                requireEnd(); // the last line of the file
            }
        }
        // The last thing read must have been the whole line "<Fim>". A file that stops after the
        // troop, after a block or after the brief item therefore throws.
        require(m_last == "<Fim>");
    }

    void animation(const std::string& header, int nameStart, std::string_view close,
                   std::vector<std::string>& names, Grid<std::string>& lines, ItemList& list, int& count)
    {
        const long long nameLength = static_cast<long long>(header.size()) - nameStart;
        std::string name = nameLength > 0 ? vb::mid(header, nameStart, nameLength) : std::string();
        // An empty name, or an animation beyond MaxAnimations, throws before any slot is used.
        require(!name.empty() && count < MaxAnimations);
        // Slots count from 1, so the count doubles as the last slot filled.
        const int slot = ++count;
        names[slot] = name;
        list.add(std::move(name));
        int j = 0;
        for (std::string text = line(); text != close; text = line()) {
            // The check comes before the increment, so at most MaxTaskLines lines fit, stored at j
            // = 1 .. MaxTaskLines.
            require(j < MaxTaskLines);
            lines(slot, ++j) = unquoted(text);
        }
    }

    void conditionLines(std::string_view close, Grid<std::string>& lines, int n)
    {
        int j = 0;
        for (std::string text = line(); text != close; text = line()) {
            // Same cap with MaxConditionLines; lines are stored from j = 1.
            require(j < MaxConditionLines);
            lines(n, ++j) = unquoted(text);
        }
    }

    void condition(const std::string& header)
    {
        // unquoted here strips the angle brackets, for example "<Cond 7>" becomes "Cond 7". That
        // only makes sense once both brackets are known to be there.
        require(header.starts_with("<") && header.ends_with(">"));
        std::string name = unquoted(header);
        const int n = conditionNumber(name);
        require(n >= 1);
        // A name already listed throws, so no condition number is filled twice.
        require(m_model.CondNameList.indexOf(name) < 0);
        m_model.CondNameList.add(std::move(name));
        m_model.CondOnce[n] = wholeNumber(line());
        // The two skips drop the "<Se>" and "<Faz>" openers before their lines.
        skip(1);
        conditionLines("<-Se>", m_model.CondIf, n);
        skip(1);
        conditionLines("<-Faz>", m_model.CondDo, n);
    }

    platform::text::TextReader m_in;
    MissionModel& m_model;
    std::string m_last; // the last whole line read; empty after an item read
    // Counts of animations and AI animations read, which are also their last slots.
    int m_animations = 0;
    int m_aiAnimations = 0;
};

// A preview line: a double quote at either end shows as a blank.
std::string previewText(std::string line)
{
    // For example, "My map" in quotes becomes " My map ". An empty line stays empty.
    if (!line.empty() && line.front() == '"') {
        line.front() = ' ';
    }
    if (!line.empty() && line.back() == '"') {
        line.back() = ' ';
    }
    return line;
}

} // namespace

// Unlike readMission, checks nothing. It drops the opening tag line and reads up to four lines,
// stopping at the end of the input, so a short file leaves the remaining labels unset.
MissionPreview previewMission(std::string_view bytes)
{
    platform::text::TextReader in{std::string(bytes)};
    MissionPreview preview;
    if (!in.atEnd()) {
        in.readLine();
    }
    // The pointers follow the file's order (title, author, width, height), not the order of the
    // field names.
    std::optional<std::string>* labels[] = {&preview.t1, &preview.t4, &preview.t2, &preview.t3};
    const char* prefixes[] = {"Nome: ", "Autor: ", "Largura: ", "Altura: "};
    for (int i = 0; i < 4 && !in.atEnd(); ++i) {
        *labels[i] = prefixes[i] + previewText(in.readLine());
    }
    return preview;
}

// The size cap is passed to readFile, whose result is false both for a failed read and for a file
// over LargestMissionFile.
std::optional<MissionPreview> previewMissionFile(const std::string& path)
{
    std::string bytes;
    // A file larger than any mission is not read: its preview is empty, as that of a file that
    // cannot be read.
    if (!platform::text::readFile(path, bytes, LargestMissionFile)) {
        return std::nullopt;
    }
    return previewMission(bytes);
}

std::optional<MissionModel> readMission(std::string_view bytes, const MissionModel& current,
                                        const std::string& missionFile)
{
    // Scripts, lists and the brief are emptied before reading, so the file's content replaces them
    // rather than adding to them. The map cells are not cleared.
    std::optional<MissionModel> model(current);
    model->clearScriptsAndLists();
    model->MissionBrief.clear();
    model->MissionFile = missionFile;
    try {
        // A temporary reader fills the copy; on NotAMission the copy is dropped and `current` is
        // untouched.
        MissionReader(bytes, *model).read();
    } catch (const NotAMission&) {
        return std::nullopt;
    }
    return model;
}

std::string missionNameOfFile(const std::string& fileName)
{
    // "desert.cfm" gives "desert". A name of four characters or fewer gives an empty name.
    return fileName.size() > 4 ? fileName.substr(0, fileName.size() - 4) : std::string();
}

OpenResult openMission(MissionModel& model, const std::string& path, const std::string& missionFile)
{
    std::string bytes;
    const platform::text::ReadResult file = platform::text::readFile(path, bytes, LargestMissionFile);
    // Checked before the general failure, so an oversized file gets the corrupted-file message
    // rather than the could-not-be-read one.
    if (file.tooLarge()) {
        return {false, CorruptedMissionMessage};
    }
    if (!file) {
        return {false, "The mission " + missionFile + " could not be read."};
    }
    std::optional<MissionModel> read = readMission(bytes, model, missionFile);
    if (!read) {
        return {false, CorruptedMissionMessage};
    }
    // The model is replaced only here, after a successful read. Modified is cleared because it now
    // matches the file.
    model = std::move(*read);
    model.NeedRedraw = true;
    model.Modified = false;
    return {true, {}};
}

} // namespace plotwright
