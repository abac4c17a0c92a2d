/*
 * Reads a named JSON record into a list of texts.
 */
#include "ZuliCommon/GlobalCommon/ZuliStringHolder.h"

#include "engine/assets/Field.h"

namespace glimmora::ZuliCommon::GlobalCommon {

std::shared_ptr<ZuliStringHolder> ZuliStringHolder::Load(AssetSource& source, const std::string& name) {
  const auto document = Document::Open(source, name + ".record.json");
  if (!document) return nullptr;
  const Field root = document->Root();
  // A missing type reads as empty and is refused as well. This comes before the field check, so a
  // record of another type is turned away first.
  if (root.Get<std::string>("type", "") != "ZuliStringHolder") return nullptr;
  root.AllowOnly({"type", "content"});
  auto holder = std::make_shared<ZuliStringHolder>();
  holder->content = root.Get<std::vector<std::string>>("content", {});
  return holder;
}

}  // namespace glimmora::ZuliCommon::GlobalCommon
