#pragma once

#include <chrono>

namespace pitwall {

class Engine;
class Window;

/// The shortest a frame may last: the game's target frame rate, else the display's, else 60 a second. Where the
/// display paces the frames as well, each frame still waits for it; where it does not, as on a virtual display, this
/// keeps the game from drawing as fast as it can. A rate of 0 is not set.
std::chrono::steady_clock::duration FramePeriod(int targetFrameRate, int displayRate);

/// Plays in the window until the game quits or the window is closed.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace pitwall
