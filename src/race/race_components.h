/*
 * Declares the call that registers the race's components by name.
 */
#pragma once

namespace pitwall {

class ComponentTypes;

void AddRaceComponents(ComponentTypes& types);

}  // namespace pitwall
