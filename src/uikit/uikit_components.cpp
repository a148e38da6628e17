/*
 * Registers the kit's audio, layout, icon, version and dialog components with the type table, each
 * under a string name.
 */
#include "uikit/uikit_components.h"

#include "engine/scene/component_types.h"
#include "uikit/audio/background_music_manager.h"
#include "uikit/audio/ui_audio_manager.h"
#include "uikit/layout/disable_on_start.h"
#include "uikit/layout/label_mark.h"
#include "uikit/layout/notch_adjuster.h"
#include "uikit/layout/ui_aspect_ratio_switcher.h"
#include "uikit/layout/ui_delay_animation.h"
#include "uikit/layout/ui_link_button.h"
#include "uikit/layout/ui_multi_value_options.h"
#include "uikit/layout/ui_standard_background.h"
#include "uikit/ui_bind_icon.h"
#include "uikit/ui_bind_version.h"
#include "uikit/ui_dialog_menu.h"

namespace pitwall {

// Each string is spelled out separately from its class, so renaming a class leaves the registered
// name as it was, and the compiler does not notice a difference between the two. A new component
// needs its header included above and a line here.
void AddUikitComponents(ComponentTypes& types) {
  types.Add<BackgroundMusicManager>("BackgroundMusicManager");
  types.Add<UIAudioManager>("UIAudioManager");
  types.Add<DisableOnStart>("DisableOnStart");
  types.Add<LabelMark>("LabelMark");
  types.Add<NotchAdjuster>("NotchAdjuster");
  types.Add<UIAspectRatioSwitcher>("UIAspectRatioSwitcher");
  types.Add<UIBindIcon>("UIBindIcon");
  types.Add<UIBindVersion>("UIBindVersion");
  types.Add<UIDelayAnimation>("UIDelayAnimation");
  types.Add<UIDialogMenu>("UIDialogMenu");
  types.Add<UILinkButton>("UILinkButton");
  types.Add<UIMultiValueOptions>("UIMultiValueOptions");
  types.Add<UIStandardBackground>("UIStandardBackground");
}

}  // namespace pitwall
