#pragma once

namespace glimmora {

// The steps that look at the photo studio and at the heroine it borrows: "expect backdrops N" counts the backdrop
// pictures in use, "expect backdrop album" finds an album picture in the middle slot, "note backdrop" and "expect
// backdrop noted" compare the middle slot's picture with an earlier one, "copy photo FILE" copies the
// album's newest picture out, "expect heroine turned DEGREES" reads her turn about her vertical axis, and "note
// heroine" and "expect heroine noted" compare her place, size and turn with what they were.
void AddPhotoSteps();

}  // namespace glimmora
