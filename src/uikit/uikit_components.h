/*
 * Declares the call that registers the kit's components, keeping their headers out.
 */
#pragma once

namespace pitwall {

class ComponentTypes;

void AddUikitComponents(ComponentTypes& types);

}  // namespace pitwall
