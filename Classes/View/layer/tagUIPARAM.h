#pragma once

// The screen areas of a game layer, in points: the window, the square board as wide as the
// window in its middle, and the two equal strips above it (the title) and below it (the button
// bar). Copied whole, never shared.
struct tagUIPARAM {
    float fWinWidth;
    float fWinHeight;
    float fScaleX;
    float fScaleY;
    float fBoardWidth;
    float fBoardHeight;
    float fTopWidth;
    float fTopHeight;
    float fBtnPanelWidth;
    float fBtnPanelHeight;
};
