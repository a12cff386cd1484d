#pragma once
// Missions with long texts, made to a given size of file: the largest missions the editor saves
// and the programs read.

#include "mission_samples.h"

#include "mission_editor/files/mission_model.h"
#include "mission_editor/files/mission_writer.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>

namespace plotwright::testing {

// A text of `length` characters that a mission's text can hold (letters with and without accents,
// digits, commas, blanks; no double quote, no line break), different for each `seed`.
inline std::string longText(std::size_t length, char seed)
{
    constexpr std::string_view Phrase = "Hold the ridge, soldier: \xE9\xE0\xE7\xFC\xF1 0123456789 until dawn, ";
    std::string text(length, ' ');
    for (std::size_t i = 0; i < length; ++i) {
        text[i] = Phrase[(i + static_cast<unsigned char>(seed)) % Phrase.size()];
    }
    if (length > 0) {
        text.front() = seed;
    }
    return text;
}

// Texts of 100 KB, the longest the tests give a single text.
inline constexpr std::size_t LongText = 100 * 1000;

// A mission with something in every section and texts of 100 KB in its brief, a leader's message,
// a soldier's message and a condition's message, grown to exactly `size` bytes of file (at least
// 1 MB) by further animations of 100 KB message lines; the brief takes up what they leave. No
// lines are shown in the panels (no current animation), so a save stores none over the
// animations.
inline MissionModel missionOfSize(std::size_t size)
{
    MissionModel m = richMission();
    m.CurAnim = 0;
    m.CurAiAnim = 0;
    m.MissionBrief = longText(LongText, 'b');
    m.AnimTask(1, 1) = "0000,04," + longText(LongText, 'l');
    m.AiAnimTask(1, 3) = "0200,04," + longText(LongText, 's');
    m.CondDo(1, 3) = "02," + longText(LongText, 'm');

    // A quoted line of n characters takes n + 4 bytes; an animation's two tag lines its name + 18.
    std::size_t estimate = missionFileBytes(m).size();
    const std::size_t room = size - std::min(size, 2 * LongText);
    for (int slot = 4; slot <= MaxAnimations && estimate < room; ++slot) {
        const std::string name = "Long " + std::to_string(slot);
        m.AnimName[slot] = name;
        m.AnimationList.add(name);
        estimate += name.size() + 18;
        for (int line = 1; line <= MaxTaskLines && estimate < room; ++line) {
            m.AnimTask(slot, line) = "0010,05," + longText(LongText, static_cast<char>('A' + line % 26));
            estimate += LongText + 12;
        }
    }
    const std::size_t have = missionFileBytes(m).size();
    m.MissionBrief.resize(m.MissionBrief.size() + (size - have), 'z');
    return m;
}

} // namespace plotwright::testing
