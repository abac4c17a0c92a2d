/*
 * Decides which items may be worn together and which queued ones must give way. The settling works
 * on places in the queue alone: it gathers the clashes into a graph with each clash entered at
 * both ends, then draws a winner and removes its neighbours until no clash is left.
 */
#include "ZuliCommon/DressOrganization/ZuliDressClashes.h"

#include <tsl/ordered_map.h>
#include <tsl/ordered_set.h>

#include "ZuliCommon/DressOrganization/ZuliDressCatalogue.h"

namespace glimmora::ZuliCommon::DressOrganization {
namespace {

// Each clashing item with the items that it clashes with, in the order in which they were found.
using ClashGraph = tsl::ordered_map<size_t, tsl::ordered_set<size_t>>;

ClashGraph BuildClashGraph(size_t count, const ClashTest& clashes) {
  ClashGraph graph;
  for (size_t x = 0; x < count; ++x) {
    for (size_t y = 0; y < count; ++y) {
      if (y == x) continue;
      // A pair already entered from its other end is not tested again.
      if (const auto node = graph.find(x); node != graph.end() && node->second.contains(y)) continue;
      if (!clashes(x, y)) continue;
      graph[x].insert(y);
      graph[y].insert(x);
    }
  }
  return graph;
}

// The first node or one of its neighbours, each weighted by how many items it clashes with.
size_t DrawWinner(const ClashGraph& graph, const UniformDraw& draw) {
  const auto& [first, neighbours] = *graph.begin();
  int total = static_cast<int>(neighbours.size());
  for (const size_t neighbour : neighbours) total += static_cast<int>(graph.at(neighbour).size());
  // If the first item clashes with two others that each clash only with it, the total is 4: draws
  // 0 and 1 pick the first item, 2 the first neighbour, 3 the second.
  int r = draw(total) - static_cast<int>(neighbours.size());
  if (r < 0) return first;
  for (const size_t neighbour : neighbours) {
    r -= static_cast<int>(graph.at(neighbour).size());
    if (r < 0) return neighbour;
  }
  return neighbours.back();
}

}  // namespace

bool StyleItemIsCompatible(const ZuliDressStyleCategoryItemData& first, const ZuliDressStyleCategoryItemData& second) {
  if (!first.linkedSlotItemInfo || !second.linkedSlotItemInfo) return true;
  if (first.IsAdditional() != second.IsAdditional()) return true;
  return first.linkedSlotItemInfo->IsCompatible(second.linkedSlotItemInfo);
}

std::vector<size_t> ResolveQueuedClashes(size_t count, const ClashTest& clashes, const UniformDraw& draw) {
  std::vector<size_t> leaving;
  ClashGraph graph = BuildClashGraph(count, clashes);
  while (!graph.empty()) {
    const size_t winner = DrawWinner(graph, draw);
    // Copied, because the loop erases from the graph while it runs.
    const std::vector<size_t> losers(graph.at(winner).begin(), graph.at(winner).end());
    for (const size_t loser : losers) {
      const std::vector<size_t> others(graph.at(loser).begin(), graph.at(loser).end());
      for (const size_t other : others) {
        if (other == winner) continue;
        auto& set = graph.at(other);
        set.erase(loser);
        // An item without clashes leaves the graph but stays queued. If A clashes with B and B
        // with C, a win for A removes B and frees C.
        if (set.empty()) graph.erase(other);
      }
      graph.erase(loser);
      leaving.push_back(loser);
    }
    graph.erase(winner);
  }
  return leaving;
}

}  // namespace glimmora::ZuliCommon::DressOrganization
