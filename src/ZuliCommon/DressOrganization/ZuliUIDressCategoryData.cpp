// A category button of the wardrobe scenes.
#include <algorithm>

#include "ZuliCommon/DressOrganization/ZuliDressCatalogue.h"
#include "ZuliCommon/GlobalCommon/ZuliUIWidgetData.h"
#include "engine/core/Names.h"

namespace glimmora::ZuliCommon::DressOrganization {

// A button without item data stays hidden, just like one whose data has no content.
bool ZuliUIDressCategoryData::ShouldShowInPanel() const { return UIItemData && UIItemData->HasContent(); }

bool ZuliUIDressCategoryData::HasCategory(const std::string& category) const {
  return std::ranges::find(Categories, category) != Categories.end();
}

// Every category is followed by a comma and a space, the last one too: "hat" and "shoe" give
// "categories: {hat, shoe, }". Without item data the first braces stay empty.
std::string ZuliUIDressCategoryData::ToString() const {
  std::string data;
  if (UIItemData) {
    const GlobalCommon::ZuliUIWidgetData& held = *UIItemData;
    data = FullTypeName(typeid(held));
  }
  std::string text = FullTypeName(typeid(*this)) + ": ui item data: {" + data + "}\n";
  if (!Categories.empty()) {
    text += "categories: {";
    for (const std::string& category : Categories) text += category + ", ";
    text += "}\n";
  }
  return text;
}

}  // namespace glimmora::ZuliCommon::DressOrganization
