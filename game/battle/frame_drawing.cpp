/*
 * Gives the frame phases short calls for each figure and display: every function here passes the
 * battle's own sheets on to the matching drawing function and adds nothing else, so what each one
 * draws, and where, is decided there.
 */
#include "game/battle/frame_drawing.h"

#include "game/battle/battle_sprites.h"
#include "game/battle/status_display.h"

namespace tolvar::battle {

void drawMuzzleFlash(Battle& battle, int i)
{
    drawTroopFlash(battle, battle.sheets, i);
}

void drawDyingEnemy(Battle& battle, int e, int stage)
{
    drawDyingEnemySprite(battle, battle.sheets, e, stage);
}

void drawTroopBody(Battle& battle, int r, int stage)
{
    drawTroopBodySprite(battle, battle.sheets, r, stage);
}

void drawTroop(Battle& battle)
{
    drawTroopSprites(battle, battle.sheets);
}

void drawLeaderMedal(Battle& battle)
{
    drawLeaderMedalSprite(battle, battle.sheets);
}

void drawRosterPanel(Battle& battle)
{
    drawRosterDisplay(battle, battle.sheets);
}

void drawStatusBar(Battle& battle)
{
    drawStatusBarDisplay(battle, battle.sheets);
}

void drawMenuContents(Battle& battle, double mx, double my)
{
    drawMenuDisplay(battle, battle.sheets, mx, my);
}

void drawPointer(Battle& battle)
{
    const BattleState& s = *battle.state;
    // Draws at the point already stored in MouseMapPoint, x in element 0 and y in element 1;
    // drawPointerAt takes its point from the caller instead, as the menu does with its own cursor
    // lookup.
    drawPointerSprite(battle, battle.sheets, s.MouseMapPoint[0], s.MouseMapPoint[1]);
}

void drawPointerAt(Battle& battle, int x, int y)
{
    drawPointerSprite(battle, battle.sheets, x, y);
}

} // namespace tolvar::battle
