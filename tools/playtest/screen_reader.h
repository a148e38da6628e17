#pragma once

// What a player would see on the screen, as data.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/result.h"

namespace pitwall {

class Control;

/// The texts that nothing covers, in painting order. Those scrolled out of view count.
std::vector<std::string> ShownTexts();
/// Whether one of them contains `text`, in any letter case.
bool IsTextShown(std::string_view text);

/// The control that a target names, if the player could use it now.
Result<Control*> FindControl(std::string_view target);

/// The controls that the player could use now: uncovered, operable, and on the screen or in a scroll view.
std::vector<Control*> UsableControls();

/// Texts that are cut short or run into each other, controls that are off the screen, shown controls that lie over
/// part of a control, a bar or a row of a list, a focus on a control that is not shown, and widgets that would show
/// something but have no room to.
std::vector<std::string> LayoutProblems();

/// Those, and the terms looked up so far that the language has no text for.
std::vector<std::string> ScreenProblems();

/// The scene, the focus, the texts, the controls and the problems.
Json DescribeScreen();

}  // namespace pitwall
