#pragma once

#include "engine/core/Ref.h"

// How the wardrobe sets the data and the selection of the widgets that show its categories and items.
namespace glimmora::ZuliCommon::DressOrganization {

class ZuliDressIconCategoryItemData;
class ZuliUIDressCategoryData;

class IZuliUIDressCategoryWidget {
 public:
  virtual ~IZuliUIDressCategoryWidget() = default;

  virtual void SetItemData(ZuliUIDressCategoryData* data) = 0;
  virtual ZuliUIDressCategoryData* ItemData() const = 0;
  virtual void SetSelected(bool selected) = 0;
  virtual bool Selected() const = 0;
};

class IZuliUIDressIconWidget {
 public:
  virtual ~IZuliUIDressIconWidget() = default;

  virtual void SetItemData(ZuliDressIconCategoryItemData* data) = 0;
  virtual ZuliDressIconCategoryItemData* ItemData() const = 0;
  virtual void SetSelected(bool selected) = 0;
  virtual bool Selected() const = 0;
  virtual void SetIsNew(bool isNew) = 0;
  virtual bool IsNew() const = 0;
};

// A widget that reads as null once the component behind it is destroyed.
template <class Interface>
class WidgetLink {
 public:
  WidgetLink() = default;
  WidgetLink(Interface* widget) : mTracked(dynamic_cast<Tracked*>(widget)), mWidget(widget) {}  // NOLINT

  Interface* Get() const { return mTracked ? mWidget : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

 private:
  Ref<Tracked> mTracked;
  Interface* mWidget = nullptr;
};

}  // namespace glimmora::ZuliCommon::DressOrganization
