// A global offer from the backend, read as the offer manager reads it, and then chosen and rolled for the screen.

#include "career.h"
#include "fixture.h"
#include "offers/offer_manager.h"

using namespace pitwall;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static StartedCareer& career = Once<StartedCareer>();
  Result<OfferRootData> root = OfferManager::ReadGlobalOffer(GlobalEntityReply(Bytes(data, size)));
  if (root) {
    (void)OfferManager::CheckAndPrepOffer(*root);
    // What was taken must read back as it was written.
    const std::string exported = root->JsonExport();
    OfferRootData copy;
    if (!copy.JsonImport(exported) || copy.JsonExport() != exported) std::abort();
  }
  career.ClearLog();
  return 0;
}
