#include "bake/jobs.h"

#include "bake/models/car.h"
#include "bake/models/sets.h"

namespace pitwall::bake {

Result<Files> RunJob(std::string_view job, const std::filesystem::path&) {
  if (job == "car") return CarModels();
  if (job == "sets") return SetModels();
  return Fail("there is no job \"{}\"", job);
}

}  // namespace pitwall::bake
