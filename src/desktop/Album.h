#pragma once

#include <optional>

#include "engine/render/Image.h"

namespace glimmora {

// The player's pictures: the game's album is the folder "Glimmora" in the pictures folder.
class Album {
 public:
  static constexpr int kThumbnailSide = 160;
  static constexpr int kLargestPickedSide = 2048;

  explicit Album(std::string picturesFolder) : mPicturesFolder(std::move(picturesFolder)) {}

  std::string Folder() const { return mPicturesFolder + "/Glimmora"; }
  // Copies a picture into the album as TITLE.png, or TITLE (2).png beside one. Nothing is left of a failed copy.
  // Answers the new file's path.
  std::optional<std::string> Save(const std::string& path, const std::string& title) const;

  // The newest pictures of the album and the pictures folder, at most `most`. Only their headers are read: what is
  // no picture, or one too large to decode, is left out. One that is damaged further on shows no thumbnail, and
  // choosing it fails.
  std::vector<std::string> Pictures(int most) const;
  // A small copy of a picture, which takes a while for a large one. Nothing when it cannot be read.
  static std::optional<Image> Thumbnail(const std::string& path);
  // The picture as a PNG of at most `kLargestPickedSide`, written to `copyPath`. False when it cannot be read or
  // written.
  static bool CopyForGame(const std::string& path, const std::string& copyPath);

 private:
  std::string mPicturesFolder;
};

}  // namespace glimmora
