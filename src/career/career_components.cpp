#include "career/career_components.h"

#include "career/data_test.h"
#include "engine/scene/component_types.h"

namespace pitwall {

void AddCareerComponents(ComponentTypes& types) { types.Add<DataTest>("DataTest"); }

}  // namespace pitwall
