#pragma once
// Loading a mission file into the battle's records: map, objects, enemies, troop, scripts and
// conditions, then the map and collision pictures drawn from the tile sheet.

#include "game/battle/battle_state.h"
#include "platform/clock/random.h"
#include "platform/gfx/picture.h"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>

namespace tolvar::battle {

// The outcome of a load: ok, or the message the game shows instead of the battle.
struct LoadResult
{
    bool ok = true;
    std::string message;
    explicit operator bool() const { return ok; }
};

struct LoadOptions
{
    // Seed the random numbers from the time of day first, so each battle gets a fresh sequence.
    bool seedRandom = true;
    // Lets pending window events run once while the load clears the pictures.
    std::function<void()> pumpEvents;
};

// Why the battle cannot play a mission file with these bytes, in words that follow "can't be
// played: ", or nothing when it can. A mission can be played when its sections stand where the
// battle reads them: the header's seven lines with a map of 25 to 50 cells a side, as many map
// rows as it says and two lines, the objects closed, the enemies closed, a troop of six lines
// between its two tag lines with at least one soldier, and a "<Fim>" line after it. Lines read
// by their place may hold any text; wherever the troop's leader stands, the battle is played.
std::optional<std::string> unplayableReason(const std::string& bytes);

// What the game says of a mission that cannot be played.
std::string unplayableMissionText(const std::string& name, const std::string& reason);

// The largest mission file the game reads: the mission editor's own bound, the largest file it
// opens and saves (it keeps the same value). A larger file cannot be played, and is refused
// before it is read.
inline constexpr std::size_t LargestMissionFile = 32 * 1024 * 1024;

// A mission file read for the briefing or the battle.
struct MissionFileRead
{
    enum class Status { Missing, Unplayable, Playable };
    Status status = Status::Missing;
    std::string bytes;  // the file, when it can be played
    std::string reason; // why it cannot be played, in words that follow "can't be played: "
};

// Reads the mission file at `path`. Missing when it cannot be read (or is not a regular file);
// unplayable when it is larger than LargestMissionFile (unread: "it is too big to be a mission")
// or `unplayableReason` finds a reason in it.
MissionFileRead readMissionFile(const std::string& path);

// Reads the mission file at `path` into `state`; `MPP` is the tile sheet. A file that cannot be
// read, or that cannot be played (`unplayableReason`), leaves `state` as it was and gives a
// failure with a message naming the file.
LoadResult LoadMap(BattleState& state, const std::string& path, const platform::gfx::Picture& MPP,
                   platform::clock::Random& random, const LoadOptions& options = {});

// The same from the file's bytes. Whatever the bytes hold, only what fits the records is kept:
// excess objects, enemies, soldiers, animations, lines and conditions are skipped.
void loadMapBytes(BattleState& state, std::string bytes, const platform::gfx::Picture& MPP,
                  platform::clock::Random& random, const LoadOptions& options = {});

// Draws `MainMap` (black, then the cells' tiles) and `ColMap` from `TileGrid`, `MapCols` and
// `MapRows`.
void buildMapPictures(BattleState& state, const platform::gfx::Picture& MPP);

} // namespace tolvar::battle
