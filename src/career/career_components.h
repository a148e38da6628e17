/*
 * Declares the call that registers the career's components with a ComponentTypes.
 */
#pragma once

namespace pitwall {

class ComponentTypes;

void AddCareerComponents(ComponentTypes& types);

}  // namespace pitwall
