/*
 * Loads the game's sprite buttons from content. Each Describe first runs its base class's, then
 * adds the button's identifier and a reader that builds the button's sprite data from one nested
 * field. ButtonId in the header then hands that identifier to whoever handles the button.
 */
#include "game/shell/GameUISpriteIDButton.h"

#include "engine/assets/Fields.h"

namespace glimmora {

using ZuliCommon::GlobalCommon::ZuliUISpriteButtonData;
using ZuliCommon::GlobalCommon::ZuliUISwitchSpriteButtonData;

// The sprite names come with the content, as {"normalSprite": ..., "selectedSprite": ...}, the switch's off side as
// "offNormalSprite" and "offSelectedSprite".
void GameUISpriteIDButton::Describe(Fields& fields) {
  ZuliUISpriteButton::Describe(fields);
  fields.Add("buttonId", buttonId);
  // A sprite name left out of the content becomes an empty string, and a fresh data object
  // replaces the one held before.
  fields.AddReader("contentData", [this](const Field& field) {
    field.AllowOnly({"normalSprite", "selectedSprite"});
    contentData = std::make_shared<ZuliUISpriteButtonData>(field.Get<std::string>("normalSprite", ""),
                                                           field.Get<std::string>("selectedSprite", ""));
  });
}

void GameUISwitchSpriteIDButton::Describe(Fields& fields) {
  ZuliUISwitchSpriteButton::Describe(fields);
  fields.Add("buttonId", buttonId);
  // The switch needs four names, so it builds its own data type.
  fields.AddReader("contentData", [this](const Field& field) {
    field.AllowOnly({"normalSprite", "selectedSprite", "offNormalSprite", "offSelectedSprite"});
    contentData = std::make_shared<ZuliUISwitchSpriteButtonData>(
        field.Get<std::string>("normalSprite", ""), field.Get<std::string>("selectedSprite", ""),
        field.Get<std::string>("offNormalSprite", ""), field.Get<std::string>("offSelectedSprite", ""));
  });
}

}  // namespace glimmora
