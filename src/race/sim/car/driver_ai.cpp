/*
 * Describes the driver's names, icon and skills as fields; the pit wall's orders and the team are
 * left out, and begin at the defaults in the class.
 */
#include "race/sim/car/driver_ai.h"

#include "engine/scene/describe.h"

namespace pitwall {

void DriverAI::Describe(TypeInfo& type) {
  type.Field("driverName", &DriverAI::driverName);
  type.Field("driverNameShort", &DriverAI::driverNameShort);
  type.Field("driverIcon", &DriverAI::driverIcon);
  type.Field("skillOvertaking", &DriverAI::skillOvertaking);
  type.Field("skillReliability", &DriverAI::skillReliability);
  type.Field("skillSmoothness", &DriverAI::skillSmoothness);
  type.Field("skillSpeed", &DriverAI::skillSpeed);
  type.Field("skillStart", &DriverAI::skillStart);
}

}  // namespace pitwall
