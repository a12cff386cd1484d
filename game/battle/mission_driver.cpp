/*
 * Runs one mission from start to finish. MainDo loads the current mission's map, resets the
 * per-mission state, readies the troop and loads the music track. runFrames then calls the frame
 * (the hook, or MainLoop) once per period until the mission is over or the program ends. Every
 * exit after a load attempt clears the end flags through endMission, and the returned Handover
 * names the next screen along with any load message.
 */
#include "game/battle/mission_driver.h"

#include "game/battle/battle_numbers.h"
#include "game/battle/load_map.h"
#include "game/battle/main_loop.h"
#include "game/battle/troop_ranks.h"
#include "game/campaign_start.h"
#include "platform/text/vb.h"

namespace tolvar::battle {

namespace {

// The wait aims at FrameStart plus this, so the pace holds only while each frame renews
// FrameStart, as MainLoop does when it begins.
constexpr platform::clock::Tick FramePeriod = 30;

// A game still under way goes on to the next briefing once a mission ends; otherwise play returns
// to the title.
Screen nextScreen(const GameState& game)
{
    return game.InGame ? Screen::Briefing : Screen::Title;
}

// Everything a mission starts from, besides what the loader sets.
void resetMission(GameState& game, BattleState& s)
{
    s.BulletIndex = 0;
    s.MoveMarkFrame = 6;
    s.PointerKind = 2;
    s.BodyCount = 0;
    s.FireMode = 1;
    game.MissionWon = false;
    s.DefeatFlag = false;
    s.DefeatNow = false;
    game.MissionOver = false;
    s.InputLocked = false;
    s.FacingHeld = false;
    s.ShotsFired = 0;
    s.ShotsHit = 0;
    s.PointerMode = "13";
    s.BulletRange = 120;
    s.BulletSpeed = 10;
    // A button still held when the last mission ended gives no order in this one.
    s.FireHeld = false;
    s.MoveOrder = false;
    s.Spread = 0;
    s.FirePressUnseen = s.MovePressUnseen = false;
    s.FireReleaseDue = s.MoveReleaseDue = false;
    // The menu of the last mission (left open by its QUIT) and the frame's counters start anew.
    s.MenuOpen = false;
    s.MenuStage.clear();
    s.MenuLeft = s.MenuRight = s.MenuTop = s.MenuBottom = 0;
    s.IdleFrames = 0;
    s.FramesSinceMove = 0;
    s.TrailTimer = 0;
    s.ScreenText.clear();
    s.FireHeldAtMenu = s.MoveOrderAtMenu = false;
}

void readyTroop(GameState& game, BattleState& s)
{
    nameTroop(game, s);
    // Soldiers are numbered from 1, and each trail entry starts at the soldier's own place.
    for (int k = 1; k <= s.TroopCount; ++k) {
        s.LeaderTrail[k][1] = s.SoldierX[k];
        s.LeaderTrail[k][2] = s.SoldierY[k];
        s.Reload[k] = 0;
        // For example, rnd() of 0.7 gives floor(2.1) = 2 and a delay of 6, so delays spread over a
        // few frames instead of all being equal.
        s.FireDelay[k] = static_cast<int>(vb::intFloor(game.random.rnd() * 3)) + 4;
    }
    s.Bullet = {};
    s.BulletPrev = {};
}

// Clears the end flags so that the next call does not find the mission already over and skip
// loading.
void endMission(GameState& game, BattleState& s, const DriverHooks& hooks)
{
    game.MissionWon = false;
    s.DefeatFlag = false;
    s.DefeatNow = false;
    game.MissionOver = false;
    if (hooks.pauseMusic)
        hooks.pauseMusic();
}

} // namespace

// Returns false when the program is ending and true once the mission is over.
bool runFrames(Battle& battle, const DriverHooks& hooks)
{
    BattleState& s = *battle.state;
    GameState& game = battle.game;
    const std::function<void()> noEvents = [] {};
    s.FrameStart = battle.clock.tickCount();
    do {
        // The window's events run once per turn, after the wait.
        battle.clock.waitUntil(s.FrameStart + FramePeriod, noEvents);
        if (hooks.pumpEvents)
            hooks.pumpEvents();
        // This check comes after the events, so a close request raised by them stops the loop
        // before another frame runs.
        if (s.EndProgram || (hooks.programEnding && hooks.programEnding()))
            return false;
        if (game.InGame) {
            if (hooks.frame)
                hooks.frame();
            else
                MainLoop(battle);
        }
    } while (!game.MissionOver);
    return true;
}

Handover MainDo(Battle& battle, const DriverHooks& hooks, bool seedRandom)
{
    GameState& game = battle.game;
    BattleState& s = *battle.state;

    if (hooks.showWindow)
        hooks.showWindow();
    // A mission that is already over is not loaded again; the driver goes straight on to the next
    // screen.
    if (game.MissionOver)
        return {nextScreen(game), {}};

    s.ClipRounds = 22;
    // An index outside the mission list gives an empty name.
    const std::string& name =
        game.CurrentMission >= 0 && game.CurrentMission < static_cast<int>(game.MissionName.size())
            ? game.MissionName[game.CurrentMission]
            : std::string();
    LoadOptions options;
    options.seedRandom = seedRandom;
    options.pumpEvents = hooks.pumpEvents;
    const std::optional<std::string> path = missionFilePath(game, name);
    const LoadResult loaded = path ? LoadMap(s, *path, battle.sheets.MPP, game.random, options)
                                   : LoadResult{false, "Mission file not found: " + name};
    if (!loaded) {
        // Nothing to play: back to the briefing screen, which shows the message.
        endMission(game, s, hooks);
        return {Screen::Briefing, loaded.message};
    }

    resetMission(game, s);
    addKillTallies(game, s);
    readyTroop(game, s);
    s.PointerKind = 2;
    game.InGame = true;
    // Both counters start at zero, so the end-message delay and the music delay count from this
    // mission's first frame.
    s.EndDelayCounter = 0;
    s.MusicStartCounter = 0;

    if (hooks.prepareSettings)
        hooks.prepareSettings();
    // Window pixels per view pixel: a 640-pixel window over a 320-pixel view gives 2. These are
    // computed after the settings hook has run.
    s.ViewScaleX = static_cast<float>(s.WindowWidthPx) / static_cast<float>(game.ViewWidth);
    s.ViewScaleY = static_cast<float>(s.WindowHeightPx) / static_cast<float>(game.ViewHeight);

    // The track is loaded now and started by the frame a little after the mission begins.
    if (game.CurrentTrack >= 1 && game.CurrentTrack <= TrackCount &&
        game.TrackAvail[game.CurrentTrack] == "on" && hooks.loadTrack)
        hooks.loadTrack(game.CurrentTrack);

    // The program is ending, so the flags are cleared and the player leaves the game instead of
    // returning to a screen.
    if (!runFrames(battle, hooks)) {
        endMission(game, s, hooks);
        return {Screen::Quit, {}};
    }
    endMission(game, s, hooks);
    return {nextScreen(game), {}};
}

} // namespace tolvar::battle
