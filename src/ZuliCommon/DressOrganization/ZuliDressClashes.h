#pragma once

#include <cstddef>
#include <functional>
#include <vector>

// The rules by which worn and queued items take each other off. Plain functions, apart from any character.
namespace glimmora::ZuliCommon::DressOrganization {

class ZuliDressStyleCategoryItemData;

// False when the two take a common layer of a common body slot. An item without slots, or a pair of which exactly one
// is additional, never clashes.
bool StyleItemIsCompatible(const ZuliDressStyleCategoryItemData& first, const ZuliDressStyleCategoryItemData& second);

// Whether the queued items at these two places clash.
using ClashTest = std::function<bool(size_t, size_t)>;
// A uniform whole number from 0 up to, but without, the limit.
using UniformDraw = std::function<int(int limit)>;

// Settles the clashes among `count` queued items at random, and answers the places of those that leave the queue,
// in the order in which they leave. An item that clashes with more of the others is more likely to stay; afterwards
// no two of those that stay clash.
std::vector<size_t> ResolveQueuedClashes(size_t count, const ClashTest& clashes, const UniformDraw& draw);

}  // namespace glimmora::ZuliCommon::DressOrganization
