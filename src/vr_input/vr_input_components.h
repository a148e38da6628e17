/*
 * Declares the call that puts the VR input components into a registry.
 */
#pragma once

namespace pitwall {

class ComponentTypes;

void AddVRInputComponents(ComponentTypes& types);

}  // namespace pitwall
