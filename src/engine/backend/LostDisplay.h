#pragma once

struct SDL_Window;

namespace engine {

// Once its connection to the X server breaks, as when the server goes away, the X library ends the process on the
// spot, without the save that a quit makes. From its version 1.7 it lets a program go on instead; this asks for that
// for the window's connection, so that the frame loop can end and the game quit as from the close button. Other video
// drivers report a lost display as a quit themselves, and need none of this.
void WatchForLostDisplay(SDL_Window* window);
// The connection broke. Nothing more can be shown.
bool IsDisplayLost();

}  // namespace engine
