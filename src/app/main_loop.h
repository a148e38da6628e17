#pragma once

namespace pitwall {

class Engine;
class Window;

/// Plays in the window until the game quits or the window is closed.
void RunMainLoop(Engine& engine, Window& window);

}  // namespace pitwall
