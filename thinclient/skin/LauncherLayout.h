#pragma once
// Where the game and platform windows sit over the launcher picture.

struct ScreenRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// The opening of the launcher picture that holds the game window, from its top-left corner.
constexpr ScreenRect kGameOpening{386, 146, 575, 330};

struct ChildPlacement {
    ScreenRect game;
    ScreenRect platform;
};

// The game window fills the opening; the platform window keeps its size and is centred on
// the opening, reaching beyond it when it is the larger one.
ChildPlacement PlaceChildren(int mainLeft, int mainTop, int platformWidth, int platformHeight);
