/*
 * Declares the call with which `Engine::Start` fills its component table.
 */
#pragma once

namespace pitwall {

class ComponentTypes;

void AddEngineComponents(ComponentTypes& types);

}  // namespace pitwall
