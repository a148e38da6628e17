#pragma once

namespace pitwall {

/// Whether the action "Back" was pressed in this frame, as the input service reads it.
bool WasBackPressed();

}  // namespace pitwall
