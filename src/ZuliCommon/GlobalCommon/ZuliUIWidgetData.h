#pragma once

#include <string>

namespace glimmora::ZuliCommon::GlobalCommon {

// What a widget shows.
class ZuliUIWidgetData {
 public:
  virtual ~ZuliUIWidgetData() = default;
  // Whether it names something to show.
  virtual bool HasContent() const = 0;
};

// The sprite names of the released and the pressed look.
class ZuliUISpriteButtonData : public ZuliUIWidgetData {
 public:
  ZuliUISpriteButtonData(std::string pNomalSprite, std::string pSelectSprite)
      : normalSprite(std::move(pNomalSprite)), selectedSprite(std::move(pSelectSprite)) {}

  bool HasContent() const override { return !normalSprite.empty(); }

  std::string normalSprite;
  std::string selectedSprite;
};

// The inherited names belong to the on side.
class ZuliUISwitchSpriteButtonData : public ZuliUISpriteButtonData {
 public:
  ZuliUISwitchSpriteButtonData(std::string pOnNormalSprite, std::string pOnSelectedSprite, std::string pOffNormalSprite,
                               std::string pOffSelectedSprite)
      : ZuliUISpriteButtonData(std::move(pOnNormalSprite), std::move(pOnSelectedSprite)),
        offNormalSprite(std::move(pOffNormalSprite)),
        offSelectedSprite(std::move(pOffSelectedSprite)) {}

  bool HasContent() const override { return !normalSprite.empty() && !offNormalSprite.empty(); }

  std::string offNormalSprite;
  std::string offSelectedSprite;
};

// An icon in a frame that shows the press.
class ZuliUIFrameSpriteButtonData : public ZuliUIWidgetData {
 public:
  ZuliUIFrameSpriteButtonData(std::string pSprite, std::string pFrameNormalSprite, std::string pFrameSelectSprite)
      : sprite(std::move(pSprite)),
        frameNormalSprite(std::move(pFrameNormalSprite)),
        frameSelectedSprite(std::move(pFrameSelectSprite)) {}

  bool HasContent() const override { return !sprite.empty(); }

  std::string sprite;
  std::string frameNormalSprite;
  std::string frameSelectedSprite;
};

}  // namespace glimmora::ZuliCommon::GlobalCommon
