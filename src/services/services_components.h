/*
 * Declares the function that registers the services' components with a ComponentTypes.
 */
#pragma once

namespace pitwall {

class ComponentTypes;

void AddServicesComponents(ComponentTypes& types);

}  // namespace pitwall
