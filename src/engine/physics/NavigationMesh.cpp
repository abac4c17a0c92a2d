/*
 * Turns the meshes at and below an object into a Detour mesh per agent size and searches it for
 * ways. FindWay gets its query from WalkableFor, which gathers the triangles once in world space
 * and, for each new size, runs the chain of WalkableCells, Polygons and Searchable, where every
 * step reads the result of the one before. Triangles and finished meshes are kept, so later
 * changes to the scene, or to cellSize for a size already built, have no effect. A checked step
 * that fails throws ContentError, and nothing is stored for that size.
 */
#include "engine/physics/NavigationMesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>

#include "engine/assets/Fields.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace glimmora {
namespace {

// In world units, so the climb below is 5 * 0.01 = 0.05 units.
constexpr float kCellHeight = 0.01f;
constexpr int kClimbCells = 5;
constexpr float kSteepestSlope = 45;
// Caps both the polygons that a way crosses and its corners.
constexpr int kMostCorners = 256;
constexpr int kSearchNodes = 2048;
// Reach to each side of a point, so the nearest ground is sought in a box 4 units wide.
constexpr Vec3 kSearchReach{2, 2, 2};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
  if (!succeeded) throw ContentError("the ground makes no navigation mesh");
}

}  // namespace

struct NavigationGround {
  std::vector<Vec3> points;
  std::vector<int> indices;
};

namespace {

using Ground = NavigationGround;

Ground GatherGround(SceneObject& root) {
  Ground ground;
  for (const auto& renderer : root.GetComponentsInChildren<MeshRenderer>(Among::All)) {
    const Mesh& mesh = *renderer->SharedMesh();
    // The indices must go in before this mesh's points, because the point count so far is their
    // offset: after a mesh of 4 points, index 2 becomes 6.
    for (const auto index : mesh.indices) ground.indices.push_back(static_cast<int>(ground.points.size() + index));
    for (const Vec3& position : mesh.positions) ground.points.push_back(renderer->Trans().TransformPoint(position));
  }
  return ground;
}

// The cells on which an agent of that size can stand.
Owned<rcCompactHeightfield> WalkableCells(rcContext& context, const Ground& ground, float cellSize, AgentRoom room) {
  const int pointCount = static_cast<int>(ground.points.size());
  const int triangleCount = static_cast<int>(ground.indices.size() / 3);
  // Also guards the access to points[0] below, which needs at least one point.
  Require(triangleCount > 0);
  const float* points = &ground.points[0].x;
  Vec3 min, max;
  rcCalcBounds(points, pointCount, &min.x, &max.x);
  max.y += room.height;
  int columns = 0, rows = 0;
  rcCalcGridSize(&min.x, &max.x, cellSize, &columns, &rows);

  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  Require(rcCreateHeightfield(&context, *solid, columns, rows, &min.x, &max.x, cellSize, kCellHeight));
  // Starts at zero, which means unwalkable to Recast; the next call marks only triangles that face
  // up and are flat enough. The others are still rasterized, so they remain as obstacles.
  std::vector<unsigned char> areas(triangleCount);
  rcMarkWalkableTriangles(&context, kSteepestSlope, points, pointCount, ground.indices.data(), triangleCount,
                          areas.data());
  Require(rcRasterizeTriangles(&context, points, pointCount, ground.indices.data(), areas.data(), triangleCount, *solid,
                               kClimbCells));

  Owned<rcCompactHeightfield> cells(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  // Recast wants the headroom in cells: 0.8 / 0.01 gives 80.
  Require(
      rcBuildCompactHeightfield(&context, static_cast<int>(room.height / kCellHeight), kClimbCells, *solid, *cells));
  // Pulls the edges in by the agent's radius, so that the search can treat it as a point. With 0.2
  // and cells of 0.05 that is 4 cells; a radius below half a cell takes nothing away.
  Require(rcErodeWalkableArea(&context, static_cast<int>(std::lround(room.radius / cellSize)), *cells));
  return cells;
}

Owned<rcPolyMesh> Polygons(rcContext& context, rcCompactHeightfield& cells) {
  constexpr int kSmallestIslandCells = 8;
  // An area in cells, like the one above: 400 is 20 by 20, or one square unit with cells of 0.05.
  constexpr int kMergedRegionCells = 400;
  constexpr float kOutlineErrorCells = 1.3f;
  // The regions are grown from these distances, so this has to come first.
  Require(rcBuildDistanceField(&context, cells));
  Require(rcBuildRegions(&context, cells, 0, kSmallestIslandCells, kMergedRegionCells));
  const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
  Require(rcBuildContours(&context, cells, kOutlineErrorCells, 0, *outlines));
  Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
  // Recast can succeed with no polygons at all, hence the second test.
  Require(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons) && polygons->npolys > 0);
  // The default query filter passes only polygons with a flag set; without this no search would
  // find any ground.
  std::fill_n(polygons->flags, polygons->npolys, 1);
  return polygons;
}

std::shared_ptr<dtNavMesh> Searchable(const rcPolyMesh& polygons) {
  dtNavMeshCreateParams tile{.verts = polygons.verts,
                             .vertCount = polygons.nverts,
                             .polys = polygons.polys,
                             .polyFlags = polygons.flags,
                             .polyAreas = polygons.areas,
                             .polyCount = polygons.npolys,
                             .nvp = polygons.nvp,
                             .cs = polygons.cs,
                             .ch = polygons.ch};
  rcVcopy(tile.bmin, polygons.bmin);
  rcVcopy(tile.bmax, polygons.bmax);
  // Cells are rounded up to the next height; this puts them back on the ground.
  tile.bmin[1] -= kCellHeight;
  unsigned char* data = nullptr;
  int size = 0;
  Require(dtCreateNavMeshData(&tile, &data, &size));
  std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
  // DT_TILE_FREE_DATA hands the buffer to the mesh, which frees it with itself.
  Require(dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA)));
  return mesh;
}

}  // namespace

// Defined here, as the destructor is, because the unique_ptr member needs the complete
// NavigationGround.
NavigationMesh::NavigationMesh() = default;

NavigationMesh::~NavigationMesh() = default;

std::vector<Vec3> NavigationMesh::FindWay(Vec3 from, Vec3 to, AgentRoom room) {
  const dtNavMeshQuery& query = *WalkableFor(room).query;
  const dtQueryFilter anywhere;
  dtPolyRef first = 0, last = 0;
  Vec3 start, end;
  // With no ground in reach the reference stays 0, findPath then crosses nothing, and the way is
  // empty.
  query.findNearestPoly(&from.x, &kSearchReach.x, &anywhere, &first, &start.x);
  query.findNearestPoly(&to.x, &kSearchReach.x, &anywhere, &last, &end.x);

  std::array<dtPolyRef, kMostCorners> crossed{};
  int crossedCount = 0;
  // If the goal can't be reached, this leads to the polygon nearest to it, and the straight path
  // ends there.
  query.findPath(first, last, &start.x, &end.x, &anywhere, crossed.data(), &crossedCount, kMostCorners);
  if (crossedCount == 0) return {};

  // Detour writes plain floats into this storage, so it is sized in full first and cut to the real
  // count afterwards.
  std::vector<Vec3> corners(kMostCorners);
  int cornerCount = 0;
  query.findStraightPath(&start.x, &end.x, crossed.data(), crossedCount, &corners[0].x, nullptr, nullptr, &cornerCount,
                         kMostCorners);
  corners.resize(cornerCount);
  return corners;
}

void NavigationMesh::Describe(Fields& fields) { fields.Add("cellSize", cellSize); }

// The reference holds only until another new room makes the vector grow. Rooms are compared
// exactly, so the slightest difference in radius builds another mesh.
const NavigationMesh::Walkable& NavigationMesh::WalkableFor(AgentRoom room) {
  const auto known = std::ranges::find(mWalkables, room, &Walkable::room);
  if (known != mWalkables.end()) return *known;
  if (!mGround) mGround = std::make_unique<Ground>(GatherGround(Object()));
  rcContext context(false);
  const auto cells = WalkableCells(context, *mGround, cellSize, room);
  Walkable walkable{.room = room, .polygons = Searchable(*Polygons(context, *cells))};
  walkable.query = {dtAllocNavMeshQuery(), dtFreeNavMeshQuery};
  // The query keeps a bare pointer to the mesh, which is why both are stored together.
  Require(dtStatusSucceed(walkable.query->init(walkable.polygons.get(), kSearchNodes)));
  return mWalkables.emplace_back(std::move(walkable));
}

}  // namespace glimmora
