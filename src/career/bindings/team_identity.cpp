/*
 * Copies the player's team name, level and colour to the linked parts at each Update, skipping
 * those that are not linked.
 */
#include "career/bindings/team_identity.h"

#include "career/career.h"
#include "engine/assets/localisation.h"
#include "engine/scene/describe.h"

namespace pitwall {

void TeamIdentity::Describe(TypeInfo& type) {
  type.Field("txtName", &TeamIdentity::txtName);
  type.Field("txtLevel", &TeamIdentity::txtLevel);
  type.Field("livery", &TeamIdentity::livery);
}

void TeamIdentity::Update() {
  const PlayerData& player = ManagementData::Player();
  if (txtName) txtName->SetText(player.teamName);
  if (txtLevel) txtLevel->SetText(fmt::format("{} {}", Translate("Level"), player.level.Get()));
  // The exchange stores the new colour and yields the old one, so SetScheme runs only when the
  // colour has changed.
  if (livery && player.teamColor != std::exchange(_scheme, player.teamColor)) livery->SetScheme(_scheme);
}

}  // namespace pitwall
