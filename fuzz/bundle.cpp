// A bundle as the bundle server sends it: the zip file, loaded into the resources and unloaded again, and the same
// bytes read as its ".manifest".

#include "engine/assets/asset_bundle.h"
#include "engine/assets/zip.h"
#include "fixture.h"
#include "framework/bundles/zp_asset_bundles.h"
#include "support/engine_test.h"

using namespace pitwall;

namespace {

class StartedEngine final : public EngineTest {
 public:
  StartedEngine() { SetUp(); }
  using EngineTest::log;
  void TestBody() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static StartedEngine& engine = Once<StartedEngine>();
  const std::string_view bytes = Bytes(data, size);
  (void)zpAssetBundles::ParseManifestCrc(bytes);
  if (Result<MemoryArchive> contents = Unzip(bytes)) {
    if (Result<std::shared_ptr<AssetBundle>> bundle = AssetBundle::Load(*std::move(contents))) (*bundle)->Unload();
  }
  engine.log.Clear();
  return 0;
}
