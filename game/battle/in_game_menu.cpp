/*
 * Runs the in-game menu one frame at a time: a 200 by 200 box centred in the view grows open from
 * its centre, shows its contents and buttons, then shrinks shut. MenuStage carries the box through
 * "15" (set up), "16" (opening), "3" (open) and "17" (closing). Each frame MenuPhase draws the
 * box, draws the contents once the box is open, checks the last click against every button, and
 * draws the pointer last so that it covers the menu.
 */
#include "game/battle/in_game_menu.h"

#include "game/battle/battle_input.h"
#include "game/battle/battle_numbers.h"
#include "game/battle/frame_drawing.h"
#include "game/battle/geometry.h"
#include "game/settings_file.h"

namespace tolvar::battle {

namespace {

// A button at (x, y) of size w x h from the menu origin, hit by the last click.
bool clicked(const BattleState& s, double mx, double my, int x, int y, int w, int h)
{
    return InArea(static_cast<float>(s.MenuClickX), static_cast<float>(s.MenuClickY),
                  static_cast<float>(mx + x), static_cast<float>(my + y), static_cast<float>(mx + x + w),
                  static_cast<float>(my + y + h));
}

void drawBox(Battle& battle, double mx, double my)
{
    BattleState& s = *battle.state;
    // MainFrame holds the whole map, so the view point (mx, my) is shifted by the camera; the Menu
    // edges are offsets from that origin.
    const double ox = s.CameraX + mx;
    const double oy = s.CameraY + my;
    // A white outline one pixel outside the edges, then a black fill inside them.
    s.MainFrame.box(toInteger(ox + s.MenuLeft - 1), toInteger(oy + s.MenuTop - 1),
                    toInteger(ox + s.MenuRight + 1), toInteger(oy + s.MenuBottom + 1), platform::gfx::kWhite);
    s.MainFrame.fillBox(toInteger(ox + s.MenuLeft), toInteger(oy + s.MenuTop), toInteger(ox + s.MenuRight),
                        toInteger(oy + s.MenuBottom), platform::gfx::kBlack);
}

// A button was hit: its click sound, and the held button is used up.
void pressed(Battle& battle)
{
    PlaySound(battle, 15);
    battle.state->FireHeld = false;
}

void buttons(Battle& battle, double mx, double my)
{
    BattleState& s = *battle.state;
    GameState& game = battle.game;
    for (int k = 1; k <= TrackCount; ++k) {
        // Track buttons lie in two rows of five: track 7 has column 1, so its button spans x 46 to
        // 82 from the origin, at y 98.
        const int column = k <= 5 ? k - 1 : k - 6;
        const int y = k <= 5 ? 50 : 98;
        // pressed clears FireHeld, so a held click acts once, not on every frame it stays held.
        if (s.FireHeld && clicked(s, mx, my, 9 + 37 * column, y, 36, 48)) {
            // An unavailable track is not chosen, but the click still sounds and is used up.
            if (game.TrackAvail[k] == "on")
                game.CurrentTrack = k;
            pressed(battle);
        }
    }
    if (s.FireHeld && clicked(s, mx, my, 9, 1, 36, 48)) {
        game.MusicOn = !game.MusicOn;
        if (!game.NoMusic)
            Music(battle, game.MusicOn ? "start" : "pause");
        pressed(battle);
    }
    if (s.FireHeld && clicked(s, mx, my, 157, 1, 36, 48)) {
        game.SoundOn = !game.SoundOn;
        pressed(battle);
        // A sample after the switch: with rnd below 1, one of sounds 6 to 10.
        PlaySound(battle, intPart(game.random.rnd() * 5) + 6);
    }
    if (s.FireHeld && clicked(s, mx, my, 157, 147, 36, 48)) {
        game.RandomTrack = !game.RandomTrack;
        pressed(battle);
    }
    if (s.FireHeld && clicked(s, mx, my, 64, 10, 75, 16)) {
        pressed(battle);
        s.MoveOrder = false;
        game.MissionOver = true;
        game.InGame = false;
        s.MenuStage = "17";
    }
    if (s.FireHeld && clicked(s, mx, my, 64, 183, 75, 16)) {
        pressed(battle);
        writeSettings(game);
        // The new choice of track plays at once, if the player wants music.
        if (game.CurrentTrack != s.MenuTrackAtOpen && game.CurrentTrack >= 1 &&
            game.CurrentTrack <= TrackCount) {
            if (battle.sound)
                battle.sound->loadTrack(game.CurrentTrack);
            if (game.MusicOn)
                Music(battle, "start");
        }
        s.MenuStage = "17";
    }
    if (s.FireHeld && clicked(s, mx, my, 10, 150, 75, 16)) {
        pressed(battle);
        if (!game.NoMusic) {
            Music(battle, "pause");
            loadAndStartTrack(battle, game.CurrentTrack);
        }
    }
}

} // namespace

double menuOriginX(const GameState& game)
{
    // Centres the 200-pixel box: a view 640 wide puts the origin at x 220.
    return (game.ViewWidth - 200) / 2.0;
}

double menuOriginY(const GameState& game)
{
    return (game.ViewHeight - 200) / 2.0;
}

void loadAndStartTrack(Battle& battle, int track)
{
    if (track < 1 || track > TrackCount)
        return;
    // Without a sound device no track is loaded, but Music is still asked to start.
    if (battle.sound)
        battle.sound->loadTrack(track);
    Music(battle, "start");
}

void MenuPhase(Battle& battle)
{
    BattleState& s = *battle.state;
    const double mx = menuOriginX(battle.game);
    const double my = menuOriginY(battle.game);
    // Collapses the box to its centre point (100 on every edge) and notes the track, so the save
    // button can tell whether it changed.
    if (s.MenuStage == "15") {
        s.MenuLeft = s.MenuRight = s.MenuTop = s.MenuBottom = 100;
        s.MenuStage = "16";
        s.PointerKind = 2;
        s.MenuTrackAtOpen = battle.game.CurrentTrack;
    }
    // The box is drawn at the size the last frame left, before this frame grows or shrinks it.
    drawBox(battle, mx, my);
    if (s.MenuStage == "16") {
        if (s.MenuLeft > 0)
            s.MenuLeft -= 10;
        if (s.MenuRight < 200)
            s.MenuRight += 10;
        if (s.MenuTop > 0)
            s.MenuTop -= 10;
        if (s.MenuBottom < 200)
            s.MenuBottom += 10;
        // Ten steps of 10 pixels take each edge from 100 to 0 or 200; then the open stage follows.
        if (s.MenuTop <= 0 || s.MenuBottom >= 200)
            s.MenuStage = "3";
    }
    if (s.MenuStage == "3")
        drawMenuContents(battle, mx, my);
    // Clicks are checked in every stage, also while the box opens or closes.
    buttons(battle, mx, my);
    if (s.MenuStage == "17") {
        if (s.MenuTop < 100)
            s.MenuTop += 10;
        if (s.MenuBottom > 100)
            s.MenuBottom -= 10;
        if (s.MenuBottom <= 100) {
            s.MenuOpen = false;
            s.IdleFrames = 0;
            // The menu's clicks share the order flags; a scripted scene gets its own back.
            if (s.InputLocked) {
                s.FireHeld = s.FireHeldAtMenu;
                s.MoveOrder = s.MoveOrderAtMenu;
            }
        }
    }
    // The pointer follows the cursor, also while a script holds the troop's point.
    const MapPoint pointer = cursorMapPoint(battle);
    drawPointerAt(battle, pointer.x, pointer.y);
}

} // namespace tolvar::battle
