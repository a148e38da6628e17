/*
 * Declares the one call that registers the interface's component types.
 */
#pragma once

namespace pitwall {

class ComponentTypes;

void AddUiComponents(ComponentTypes& types);

}  // namespace pitwall
