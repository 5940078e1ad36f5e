#pragma once

// The two entry points the host calls into the game. The game defines both; the engine only
// declares them so that the host can call them.

// Called once when the host loads the game, with the host's own handle (the desktop host passes
// its bridge context); returns the interface version the game needs.
int engineHostLoad(void* hostHandle);

// Called once, after the window view exists and before launch: makes the one
// `engine::Application` object of the process.
void engineApplicationInit();
