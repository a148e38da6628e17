/*
 * Declares the call that registers the framework's components by name.
 */
#pragma once

namespace pitwall {

class ComponentTypes;

void AddFrameworkComponents(ComponentTypes& types);

}  // namespace pitwall
