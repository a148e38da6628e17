#pragma once

// What the ad layer asks of the VR service, which a higher floor supplies and a program may lack.

#include <string>

#include "framework/boot/zp_api.h"

namespace pitwall::Zephron {

/// Whether the current runtime renders in VR.
inline bool IsVROn() {
  VRService* vr = ZpApi::VR<VRService>();
  return vr && vr->IsVREnabled();
}

/// The current runtime's name; "none" without one.
inline std::string VRRuntimeName() {
  VRService* vr = ZpApi::VR<VRService>();
  return vr ? vr->vrSystem() : "none";
}

}  // namespace pitwall::Zephron
