/*
 * Measures a smooth curve, so that equal shares of it cover nearly equal distances. The
 * constructor adds a point beyond each end and sums the straight distances between neighbouring
 * samples. At() searches those sums for the two samples around the wanted length, and OnSegment()
 * evaluates the cubic between them.
 */
#include "engine/animation/Path.h"

#include <algorithm>

#include "engine/assets/Fields.h"

namespace glimmora {
namespace {

constexpr int kSamplesPerSegment = 32;

}  // namespace

Path::Path(std::vector<Vec3> points) : mPoints(std::move(points)) {
  if (mPoints.empty()) throw std::logic_error("a path needs a point");
  // A single point is doubled to get one segment. All its lengths are zero, so At() answers that
  // point for every share.
  if (mPoints.size() == 1) mPoints.push_back(mPoints[0]);
  const int samples = static_cast<int>(mPoints.size() - 1) * kSamplesPerSegment;
  // The curve leaves each end as if a mirrored point lay beyond it.
  mPoints.push_back(2.f * mPoints.back() - mPoints.end()[-2]);
  mPoints.insert(mPoints.begin(), 2.f * mPoints[0] - mPoints[1]);
  Vec3 previous = OnSegment(0);
  for (int i = 1; i <= samples; ++i) {
    const Vec3 point = OnSegment(static_cast<float>(i) / kSamplesPerSegment);
    mLengths.push_back(mLengths.back() + glm::distance(std::exchange(previous, point), point));
  }
}

Vec3 Path::At(float share) const {
  const float length = Clamp01(share) * mLengths.back();
  const auto next = std::ranges::upper_bound(mLengths, length);
  // The search looks for a sample strictly beyond `length`, so the division below never meets a
  // stretch of zero. At full length there is none, and the last given point stands just before the
  // added one.
  if (next == mLengths.end()) return mPoints.end()[-2];
  const float sample = static_cast<float>(next - mLengths.begin() - 1) + (length - next[-1]) / (*next - next[-1]);
  return OnSegment(sample / kSamplesPerSegment);
}

Vec3 Path::OnSegment(float place) const {
  // Three given points make five with the added ones, so place 2, the end, becomes segment 1 with
  // t = 1.
  const size_t first = std::min(static_cast<size_t>(place), mPoints.size() - 4);
  const float t = place - static_cast<float>(first);
  const Vec3 &a = mPoints[first], &b = mPoints[first + 1], &c = mPoints[first + 2], &d = mPoints[first + 3];
  return b + t / 2 * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

std::vector<Vec3> NamedPath::Points(std::string_view name) {
  const auto object = FindObject(name);
  const auto path = object ? object->GetComponent<NamedPath>() : nullptr;
  if (!path || path->points.empty()) throw ContentError(fmt::format("there is no path \"{}\"", name));
  return path->points;
}

void NamedPath::Describe(Fields& fields) { fields.Add("points", points); }

}  // namespace glimmora
