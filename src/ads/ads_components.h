#pragma once

namespace pitwall {

class ComponentTypes;

/// The ad manager, the scene ads, the checks that read them, the promotion tiles and the ad surfaces of scenes.
void AddAdsComponents(ComponentTypes& types);

}  // namespace pitwall
