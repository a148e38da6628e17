/*
 * Fills the component registry it is handed with the input, gaze, VR and stereo component types,
 * binding each class to a string name. Scene markup creates a component by writing that name as an
 * element, so a scene that uses one of these needs this call made on the registry first.
 */
#include "vr_input/vr_input_components.h"

#include "engine/scene/component_types.h"
#include "vr_input/input/control_input.h"
#include "vr_input/input/easy_ui_select.h"
#include "vr_input/input/gaze_crosshair.h"
#include "vr_input/input/gaze_interaction.h"
#include "vr_input/input/universal_standalone_input_module.h"
#include "vr_input/stereo/duvo_controller.h"
#include "vr_input/stereo/duvo_extras.h"
#include "vr_input/stereo/duvo_gui.h"
#include "vr_input/vr/head_tracking.h"
#include "vr_input/vr/universal_vr_viewer.h"
#include "vr_input/vr/vr_system.h"

namespace pitwall {

// The strings are separate from the class names: renaming a class needs no change in the scenes,
// while changing a string breaks the scenes that use it.
void AddVRInputComponents(ComponentTypes& types) {
  using namespace Zephron;

  // Input
  types.Add<UniversalInput::ControlInput>("ControlInput");
  types.Add<UniversalStandaloneInputModule>("UniversalStandaloneInputModule");
  types.Add<EasyUiSelect>("EasyUiSelect");
  types.Add<DaydreamControllerLabels>("DaydreamControllerLabels");
  // The registered name leaves out the namespace, so two classes that differ only in namespace
  // would share one.
  types.Add<Internal::DaydreamPointerToGazeObject>("DaydreamPointerToGazeObject");

  // Gaze
  types.Add<GazeCrosshair>("GazeCrosshair");
  types.Add<GazeInteraction>("GazeInteraction");
  types.Add<TouchMouseAsGaze>("TouchMouseAsGaze");

  // VR
  types.Add<VRSystem>("VRSystem");
  types.Add<UniversalVRViewer>("UniversalVRViewer");
  types.Add<GyroCamera>("GyroCamera");
  types.Add<NoGyroHeadTracking>("NoGyroHeadTracking");
  types.Add<CenterViewDirectionVR>("CenterViewDirectionVR");
  types.Add<TouchMouseCamera>("TouchMouseCamera");
  types.Add<VREmulatorInput>("VREmulatorInput");
  types.Add<TrackPosition>("TrackPosition");

  // The stereo rig
  types.Add<DUVOController>("DUVOController");
  types.Add<DUVOCamera>("DUVOCamera");
  types.Add<DUVOCrosshairs>("DUVOCrosshairs");
  types.Add<DUVOAccelFallBack>("DUVOAccelFallBack");
  types.Add<DUVOGUI>("DUVOGUI");
  types.Add<DUVOGyro>("DUVOGyro");
  types.Add<DUVOGyroEmulator>("DUVOGyroEmulator");
  types.Add<DUVOAndroid>("DUVOAndroid");
  types.Add<DUVOWP8>("DUVOWP8");
}

}  // namespace pitwall
