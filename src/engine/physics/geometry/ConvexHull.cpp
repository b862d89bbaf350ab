/*
 * Turns a cloud of points into corners, face planes and triangles with Bullet's hull builder. The
 * constructor gathers the corners first, then walks the edges around each face and hands the
 * outline to AddFace, which adds one plane and a fan of triangles. Without points, all the lists
 * stay empty.
 */
#include "engine/physics/geometry/ConvexHull.h"

#include <LinearMath/btConvexHullComputer.h>

namespace Engine::Physics {

ConvexHull::ConvexHull(const std::vector<Vector3>& points) {
    if (points.empty()) {
        return;
    }
    btConvexHullComputer hull;
    hull.compute(&points.front().x, sizeof(Vector3), static_cast<int>(points.size()), 0.0f, 0.0f);

    // The hull's own corners are snapped to a grid; the points that they came from are exact.
    box = Bounds{points.front(), {}};
    // Corners keep Bullet's order, because the edges below refer to them by index.
    for (int corner = 0; corner < hull.original_vertex_index.size(); ++corner) {
        corners.push_back(points[hull.original_vertex_index[corner]]);
        box.Include(corners.back());
    }
    for (int face = 0; face < hull.faces.size(); ++face) {
        std::vector<Vector3> outline;
        const btConvexHullComputer::Edge* first = &hull.edges[hull.faces[face]];
        const btConvexHullComputer::Edge* edge = first;
        do {
            outline.push_back(corners[edge->getSourceVertex()]);
            edge = edge->getNextEdgeOfFace();
        } while (edge != first);
        AddFace(outline);
    }
}

void ConvexHull::AddFace(const std::vector<Vector3>& outline) {
    Vector3 area;
    for (std::size_t corner = 2; corner < outline.size(); ++corner) {
        triangles.push_back({outline[0], outline[corner - 1], outline[corner]});
        // Each cross is twice as long as its triangle's area, so slivers barely sway the normal: a
        // unit square adds two crosses of length 1.
        area += Vector3::Cross(outline[corner - 1] - outline[0], outline[corner] - outline[0]);
    }
    const Vector3 normal = area.Normalized();
    faces.push_back({normal, Vector3::Dot(normal, outline[0])});
}

}  // namespace Engine::Physics
