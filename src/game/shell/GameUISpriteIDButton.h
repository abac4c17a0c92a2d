#pragma once

#include "ZuliCommon/GlobalCommon/ZuliUISpriteButton.h"
#include "ZuliCommon/GlobalCommon/ZuliUISwitchSpriteButton.h"
#include "game/shell/GameSceneId.h"

namespace glimmora {

// A game button: the scene that shows it acts on its identifier.
class IGameUIButtonIdentifier {
 public:
  virtual ~IGameUIButtonIdentifier() = default;
  virtual GameButtonId ButtonId() const = 0;
};

class GameUISpriteIDButton final : public ZuliCommon::GlobalCommon::ZuliUISpriteButton, public IGameUIButtonIdentifier {
 public:
  GameButtonId ButtonId() const override { return buttonId; }
  void Describe(Fields& fields) override;

  GameButtonId buttonId = GameButtonId::None;
};

// The on and off switch, such as the music button.
class GameUISwitchSpriteIDButton final : public ZuliCommon::GlobalCommon::ZuliUISwitchSpriteButton,
                                         public IGameUIButtonIdentifier {
 public:
  GameButtonId ButtonId() const override { return buttonId; }
  void Describe(Fields& fields) override;

  GameButtonId buttonId = GameButtonId::None;
};

}  // namespace glimmora
