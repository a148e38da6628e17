#include "uikit/uikit_components.h"

#include "engine/scene/component_types.h"
#include "uikit/audio/background_music_manager.h"
#include "uikit/audio/ui_audio_manager.h"

namespace pitwall {

void AddUikitComponents(ComponentTypes& types) {
  types.Add<BackgroundMusicManager>("BackgroundMusicManager");
  types.Add<UIAudioManager>("UIAudioManager");
}

}  // namespace pitwall
