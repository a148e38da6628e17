#pragma once

namespace pitwall {

/// Whether the action "Back" was pressed in this frame for the screen, as the input service reads it. An ad on screen
/// takes it.
bool WasBackPressed();

}  // namespace pitwall
