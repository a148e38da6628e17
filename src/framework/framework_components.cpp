#include "framework/framework_components.h"

#include "engine/scene/component_types.h"
#include "framework/analytics/easy_track_event.h"
#include "framework/boot/zp_api.h"
#include "services/analytics/attribution_service.h"

namespace pitwall {

void AddFrameworkComponents(ComponentTypes& types) {
  using namespace Zephron;

  types.Add<ZpApi>("ZpApi");
  types.Add<AttributionConfiguration>("AttributionConfiguration");
  types.Add<EasyTrackEvent>("EasyTrackEvent");
}

}  // namespace pitwall
