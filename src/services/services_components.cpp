/*
 * Makes the store's confirmation dialog known to the component types under the name
 * "StoreConfirmDialog".
 */
#include "services/services_components.h"

#include "engine/scene/component_types.h"
#include "services/store/store_confirm_dialog.h"

namespace pitwall {

void AddServicesComponents(ComponentTypes& types) { types.Add<StoreConfirmDialog>("StoreConfirmDialog"); }

}  // namespace pitwall
