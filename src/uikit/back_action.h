#pragma once

namespace pitwall {

/// Whether the action "Back" was pressed in this frame.
bool WasBackPressed();

}  // namespace pitwall
