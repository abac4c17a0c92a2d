#pragma once

#include <set>
#include <utility>

namespace glimmora::ZuliCommon::GlobalCommon {

// One object with the set of objects that belong to it, each of those once.
template <class T>
class ZuliOneToNObjectHolder {
 public:
  explicit ZuliOneToNObjectHolder(T pOneContent) : mOneContent(std::move(pOneContent)) {}

  const T& OneContent() const { return mOneContent; }
  void SetOneContent(T content) { mOneContent = std::move(content); }
  const std::set<T>& NContents() const { return mNContents; }

  bool ContainNContent(const T& pNContent) const { return mNContents.contains(pNContent); }
  // A second add of the same object changes nothing.
  void AddNContent(const T& pNContent) { mNContents.insert(pNContent); }
  // Removing one that is not there does nothing.
  void RemoveNContent(const T& pNContent) { mNContents.erase(pNContent); }

 private:
  T mOneContent;
  std::set<T> mNContents;
};

}  // namespace glimmora::ZuliCommon::GlobalCommon
