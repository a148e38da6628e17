/*
 * Drives a tile through its provider: OnEnable finds the provider, restores the stock picture and
 * starts Init, which hides the tile and hands it over. The provider shows it again through
 * SetVisibility when it has something; updates, taps, disabling and destruction are passed on to
 * it.
 */
#include "ads/surfaces/ui_tile_ad.h"

#include "ads/surfaces/cross_promo_tile.h"
#include "engine/scene/describe.h"

namespace pitwall::Zephron {

void UITileAd::Describe(TypeInfo& type) {
  type.Field("primaryPlacement", &UITileAd::primaryPlacement);
  type.Field("imgTile", &UITileAd::imgTile);
  type.Field("txtTitle", &UITileAd::txtTitle);
  type.Field("txtHint", &UITileAd::txtHint);
  type.Field("notificationRoot", &UITileAd::notificationRoot);
  type.Field("txtNotification", &UITileAd::txtNotification);
  type.Field("imgGooglePlay", &UITileAd::imgGooglePlay);
  type.Field("imgAppStore", &UITileAd::imgAppStore);
  type.Field("buttonTile", &UITileAd::buttonTile);
  type.Field("OnLoaded", &UITileAd::OnLoaded);
  type.Field("OnFailed", &UITileAd::OnFailed);
  type.Action("OnClick", &UITileAd::OnClick);
}

TileAdProvider* UITileAd::GetTileAdProvider() const { return GetObject().Get<CrossPromoTile>(); }

void UITileAd::OnEnable() {
  if (!_provider) _provider = GetTileAdProvider();
  if (!_provider) {
    // Without a provider nothing would fill the tile, so the whole object goes.
    GetObject().Destroy();
    return;
  }
  // The flag, not the pointer, records the first enable, because the tile may have had no picture
  // at all.
  if (imgTile && !_stockTaken) {
    stockImage = imgTile->texture;
    _stockTaken = true;
  } else if (imgTile) {
    imgTile->texture = stockImage;
    imgTile->crop = {0, 0, 1, 1};
  }
  StartRoutine(Init());
}

Routine UITileAd::Init() {
  SetVisibility(false);
  _provider->OnInit(*this);
  co_await EndOfFrame();
}

void UITileAd::Update() {
  if (_provider) _provider->OnUpdate();
}

void UITileAd::OnDisable() {
  if (_provider) _provider->OnClose();
}

void UITileAd::OnDestroy() {
  // May follow OnDisable, so OnClose has to bear a second call.
  if (_provider) _provider->OnClose();
}

void UITileAd::OnClick() {
  if (_provider) _provider->OnClick();
}

void UITileAd::SetVisibility(bool show) {
  if (imgTile) {
    imgTile->SetEnabled(show);
    if (buttonTile) buttonTile->interactable = show;
  }
  // Switches all children alike, undoing an earlier EnableTitleLabel or EnableAdLabel.
  for (Object* child : GetObject().Children()) child->SetActive(show);
}

void UITileAd::EnableTitleLabel(bool enable) {
  if (const auto& children = GetObject().Children(); !children.empty()) children[0]->SetActive(enable);
}

void UITileAd::EnableAdLabel(bool enable) {
  if (const auto& children = GetObject().Children(); children.size() > 1) children[1]->SetActive(enable);
}

}  // namespace pitwall::Zephron
