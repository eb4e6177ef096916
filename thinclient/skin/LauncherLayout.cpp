#include "thinclient/skin/LauncherLayout.h"

ChildPlacement PlaceChildren(int mainLeft, int mainTop, int platformWidth, int platformHeight) {
    ChildPlacement placement;
    placement.game = {mainLeft + kGameOpening.x, mainTop + kGameOpening.y, kGameOpening.width, kGameOpening.height};
    // Integer division truncates toward zero, also for a platform window wider than the opening.
    placement.platform = {placement.game.x + (kGameOpening.width - platformWidth) / 2,
                          placement.game.y + (kGameOpening.height - platformHeight) / 2, platformWidth,
                          platformHeight};
    return placement;
}
