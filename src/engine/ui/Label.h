#pragma once

#include <optional>

#include "engine/ui/TextLayout.h"
#include "engine/ui/Widget.h"

namespace glimmora {

// Shows a text inside its rectangle; until it is given a size, unbounded around its pivot. Its tint is the colour of
// the letters.
class Label final : public Widget {
 public:
  // The localised text of its key, while it has one.
  std::string Text() const;
  // Drops the key.
  void SetText(std::string text);
  const std::string& Key() const { return mKey; }
  void SetKey(std::string key) { mKey = std::move(key); }
  TextStyle& Style() { return mStyle; }

  void Paint(QuadPainter& painter) override;
  void Describe(Fields& fields) override;

 private:
  // The lines are set again only when the text, the style or the rectangle changes.
  struct Setting {
    std::string text;
    TextStyle style;
    Rect area;
    TypeSet type;
  };

  std::string mText;
  std::string mKey;
  TextStyle mStyle;
  std::optional<Setting> mSetting;
};

}  // namespace glimmora
