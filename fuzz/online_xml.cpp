// The XML that the game fetches at start-up: the online settings, with their versions for the update check, and the
// promotion feed. Each input is given to all three readers.

#include "ads/ads_test.h"
#include "ads/promo/cross_promo_data.h"
#include "fixture.h"
#include "framework/settings/framework_settings.h"
#include "framework/settings/settings.h"
#include "framework/updates/zp_app_updates.h"

using namespace pitwall;
using Zephron::Internal::CrossPromoData;

namespace {

class BootedGame final : public AdsTest {
 public:
  BootedGame() {
    SetUp();
    Boot();
  }
  void TestBody() override {}

  /// Starts again when the feed has grown large: entries are only ever added.
  void Clean() {
    log.Clear();
    Zephron::Settings::onlineSettings().clear();
    if (CrossPromoData::Entries().size() < 1000) return;
    Restart();
    Boot();
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static BootedGame& game = Once<BootedGame>();
  const std::string_view text = Bytes(data, size);
  Zephron::ZpApi::ApplyOnlineSettings(text, *Zephron::FrameworkSettings::Get());
  zpAppUpdates::ParseVersionInfo(text);
  CrossPromoData::AddVorthEntries(text);
  game.Clean();
  return 0;
}
