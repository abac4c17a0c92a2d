"""Operations on the connections of a mesh: cutting it, following its edges and relaxing values over it."""

import numpy as np
from scipy import sparse
from scipy.sparse.linalg import spsolve

from art.kit.mesh import Mesh, unit, welded


def cut(mesh: Mesh, field) -> Mesh:
    """The part where a value given at each vertex is positive. Triangles are split where it passes zero."""
    inside = field > 0
    corners_inside = inside[mesh.triangles].sum(axis=1)
    crossings = {}

    def crossing(a, b):
        return crossings.setdefault((min(a, b), max(a, b)), len(mesh) + len(crossings))

    triangles = mesh.triangles[corners_inside == 3].tolist()
    for corners in mesh.triangles[corners_inside % 3 > 0].tolist():
        polygon = []
        for a, b in zip(corners, corners[1:] + corners[:1]):
            if inside[a]:
                polygon.append(a)
            if inside[a] != inside[b]:
                polygon.append(crossing(a, b))
        triangles += [[polygon[0], b, c] for b, c in zip(polygon[1:], polygon[2:])]

    first, second = np.array(list(crossings), int).reshape(-1, 2).T
    share = field[first] / (field[first] - field[second])

    def extended(values):
        return np.concatenate([values, (values[first].T * (1 - share) + values[second].T * share).T])

    split = Mesh(
        extended(mesh.positions),
        triangles,
        extended(mesh.uvs),
        unit(extended(mesh.normals)),
        None if mesh.colors is None else extended(mesh.colors),
        {bone: extended(weight) for bone, weight in mesh.weights.items()},
        {name: extended(offsets) for name, offsets in mesh.morphs.items()},
    )
    return split.kept(slice(None))


def _edges(mesh):
    corners = welded(mesh.positions)[mesh.triangles]
    edges = np.stack([corners, np.roll(corners, -1, axis=1)], axis=-1).reshape(-1, 2)
    return edges[edges[:, 0] != edges[:, 1]]


def borders(mesh: Mesh) -> list[np.ndarray]:
    """The vertices of each open edge, in order around it. Seams do not count."""
    edges = set(map(tuple, _edges(mesh).tolist()))
    following = dict(sorted(edge for edge in edges if edge[::-1] not in edges))
    loops = []
    while following:
        loop = [next(iter(following))]
        while loop[-1] in following:
            loop.append(following.pop(loop[-1]))
        loops.append(np.array(loop[:-1]))
    return loops


def relaxed(mesh: Mesh, values, free):
    """The values, with those of the free vertices replaced by the smoothest that join the rest."""
    places = welded(mesh.positions)
    starts, ends = _edges(mesh).T
    links = sparse.coo_matrix((np.ones(len(starts)), (starts, ends)), shape=(len(mesh), len(mesh)))
    links = ((links + links.T) > 0).astype(float)
    laplacian = sparse.diags(np.ravel(links.sum(axis=1))) - links
    bending = (laplacian @ laplacian).tocsr()
    unknown = np.unique(places[free])
    result = np.array(values, float)
    result[unknown] = 0
    result[unknown] = spsolve(bending[unknown][:, unknown], -bending[unknown] @ result)
    return result[places]
