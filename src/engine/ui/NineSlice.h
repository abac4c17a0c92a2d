#pragma once

#include "engine/ui/Atlas.h"
#include "engine/ui/QuadPainter.h"

namespace glimmora {

// Stretches a picture of a sheet over `area`, as a nine-slice when it has a border, whose edges keep
// `unitsPerTexel` each. Only the share `fill` of the width shows, from the left.
void AddNineSlice(QuadPainter& painter, const std::shared_ptr<Texture>& sheet, const AtlasSprite& picture, Rect area,
                  float unitsPerTexel, float fill = 1);

}  // namespace glimmora
