/*
 * Declares the call that adds the screens' component types to a registry.
 */
#pragma once

namespace pitwall {

class ComponentTypes;

void AddScreensComponents(ComponentTypes& types);

}  // namespace pitwall
