#include "game/shell/GameUISpriteIDButton.h"

#include "engine/assets/Fields.h"

namespace glimmora {

void GameUISpriteIDButton::Describe(Fields& fields) {
  ZuliUISpriteButton::Describe(fields);
  fields.Add("buttonId", buttonId);
}

void GameUISwitchSpriteIDButton::Describe(Fields& fields) {
  ZuliUISwitchSpriteButton::Describe(fields);
  fields.Add("buttonId", buttonId);
}

}  // namespace glimmora
