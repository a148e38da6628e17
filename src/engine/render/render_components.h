/*
 * Declares the function that registers the render components by name.
 */
#pragma once

namespace pitwall {

class ComponentTypes;

void AddRenderComponents(ComponentTypes& types);

}  // namespace pitwall
