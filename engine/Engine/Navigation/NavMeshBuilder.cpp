/*
 * Turns triangles and area volumes into a Detour mesh of one tile, with a query to search it. The
 * geometry passes through Recast's stages in a fixed order, each reading the one before: voxel
 * heightfield, compact field, regions, contours, polygons and height detail. Detour then packs the
 * result into one block of data that the mesh takes over. A stage that fails sets the error text
 * and returns null, and the owning pointers free whatever was made by then.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshState.h"

namespace Engine::Navigation {
namespace {

// Recast's structures, freed however the build ends.
struct Freer {
    // Each structure has to go back through its own Recast function; the overloads pick it by
    // type.
    void operator()(rcHeightfield* p) const { rcFreeHeightField(p); }
    void operator()(rcCompactHeightfield* p) const { rcFreeCompactHeightfield(p); }
    void operator()(rcContourSet* p) const { rcFreeContourSet(p); }
    void operator()(rcPolyMesh* p) const { rcFreePolyMesh(p); }
    void operator()(rcPolyMeshDetail* p) const { rcFreePolyMeshDetail(p); }
};
template <class T>
using Owned = std::unique_ptr<T, Freer>;

// Also the most vertices Detour accepts in a polygon.
constexpr int VerticesPerPolygon = 6;
// Size of the query's search pool; a path search that uses it up returns only the best partial
// path.
constexpr int MaxQueryNodes = 4096;

}  // namespace

Mesh::~Mesh() {
    // The query points into the mesh, so it goes first. Both calls accept null, which a build that
    // failed halfway relies on.
    dtFreeNavMeshQuery(query);
    dtFreeNavMesh(navMesh);
}

// Half sizes, reaching this far each way: an agentHeight of 2 searches a box 4 units on each side.
glm::vec3 Mesh::SearchExtents() const { return {2.0f, settings.agentHeight, 2.0f}; }

// Vertices are x, y, z triples, triangles are index triples, and areas must hold one entry per
// triangle.
std::unique_ptr<Mesh> Build(const NavMeshBuildSettings& settings, const BuildInput& input, std::string& error) {
    const int vertexCount = static_cast<int>(input.vertices.size() / 3);
    const int triangleCount = static_cast<int>(input.triangles.size() / 3);
    if (triangleCount == 0) {
        error = "no geometry";
        return nullptr;
    }
    rcContext context(false);

    rcConfig config{};
    config.cs = settings.CellSize();
    config.ch = config.cs * 0.5f;
    config.walkableSlopeAngle = settings.agentSlope;
    // Heights count in ch and the radius in cs. Clearances round up and the climb rounds down, so
    // the grid never grants more than the settings do. With a voxelSize of 0.25, ch is 0.125:
    // height 2.0 gives 16, climb 0.4 gives 3 (from 3.2) and radius 0.5 gives 2.
    config.walkableHeight = static_cast<int>(std::ceil(settings.agentHeight / config.ch));
    config.walkableClimb = static_cast<int>(std::floor(settings.agentClimb / config.ch));
    config.walkableRadius = static_cast<int>(std::ceil(settings.agentRadius / config.cs));
    config.maxEdgeLen = static_cast<int>(12.0f / config.cs);
    config.maxSimplificationError = 1.3f;
    // Square units become cells: 2.0 at a cell size of 0.25 is 32 cells.
    config.minRegionArea = static_cast<int>(settings.minRegionArea / (config.cs * config.cs));
    config.mergeRegionArea = static_cast<int>(20.0f / (config.cs * config.cs));
    config.maxVertsPerPoly = VerticesPerPolygon;
    config.detailSampleDist = config.cs * 6.0f;
    config.detailSampleMaxError = config.ch;
    rcCalcBounds(input.vertices.data(), vertexCount, config.bmin, config.bmax);
    // Room above the highest floor for an agent to stand.
    config.bmax[1] += settings.agentHeight;
    // Height here is the number of cells along z, not upwards.
    rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

    // Floor triangles too steep to walk block like the solid ones.
    std::vector<unsigned char> walkable(static_cast<std::size_t>(triangleCount), RC_NULL_AREA);
    // Writes only the triangles that are flat enough, which is why the buffer starts out as
    // RC_NULL_AREA.
    rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, input.vertices.data(), vertexCount,
                            input.triangles.data(), triangleCount, walkable.data());
    std::vector<unsigned char> areas(walkable.size());
    for (std::size_t i = 0; i < areas.size(); ++i) {
        const int area = input.areas[i];
        // A negative input area marks solid geometry. It is still rasterized, so it takes up space
        // and blocks the floor, but nothing walks on top of it.
        areas[i] = walkable[i] != RC_NULL_AREA && area >= 0 ? DetourArea(area) : RC_NULL_AREA;
    }

    Owned<rcHeightfield> solid(rcAllocHeightfield());
    if (!solid || !rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax,
                                       config.cs, config.ch) ||
        !rcRasterizeTriangles(&context, input.vertices.data(), vertexCount, input.triangles.data(), areas.data(),
                              triangleCount, *solid, config.walkableClimb)) {
        error = "the geometry could not be rasterized";
        return nullptr;
    }
    // The first filter can make spans walkable again, so it runs before the two that take away
    // ledges and spots without headroom.
    rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
    rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
    rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);

    Owned<rcCompactHeightfield> compact(rcAllocCompactHeightfield());
    if (!compact || !rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact)) {
        error = "the heightfield could not be compacted";
        return nullptr;
    }
    // Later stages read only the compact field, so the larger one is freed before they allocate.
    solid.reset();
    // Volumes first, so that the agent's radius is also kept from the cuts they make.
    for (const auto& volume : input.volumes) {
        const float min[3] = {volume.min.x, volume.min.y, volume.min.z};
        const float max[3] = {volume.max.x, volume.max.y, volume.max.z};
        // Recast leaves cells that are already null alone, so a cut stays a cut whatever volume
        // follows; between two walkable areas that overlap, the later volume wins.
        const unsigned char area = volume.area == NavMesh::NotWalkableArea ? RC_NULL_AREA : DetourArea(volume.area);
        rcMarkBoxArea(&context, min, max, area, *compact);
    }
    // Regions grow from the distance field, and that has to be measured after erosion has moved
    // the edges in by the agent's radius.
    if (!rcErodeWalkableArea(&context, config.walkableRadius, *compact) || !rcBuildDistanceField(&context, *compact) ||
        !rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea)) {
        error = "the walkable regions could not be built";
        return nullptr;
    }

    Owned<rcContourSet> contours(rcAllocContourSet());
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh());
    Owned<rcPolyMeshDetail> detail(rcAllocPolyMeshDetail());
    if (!contours || !polygons || !detail ||
        !rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) ||
        !rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) ||
        !rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                               *detail)) {
        error = "the polygons could not be built";
        return nullptr;
    }
    // An empty mesh passes the stages above without an error, so it is caught here.
    if (polygons->npolys == 0) {
        error = "nothing is walkable";
        return nullptr;
    }
    for (int i = 0; i < polygons->npolys; ++i)
        polygons->flags[i] = static_cast<unsigned short>(1u << AreaOf(polygons->areas[i]));

    dtNavMeshCreateParams params{};
    // These pointers only borrow from polygons and detail, which must live until
    // dtCreateNavMeshData has copied them.
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyAreas = polygons->areas;
    params.polyFlags = polygons->flags;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    // Detour takes these three in world units, unlike the cell counts in config.
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.agentClimb;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    params.cs = config.cs;
    params.ch = config.ch;
    // The tree lets box searches such as findNearestPoly skip most polygons.
    params.buildBvTree = true;

    unsigned char* data = nullptr;
    int size = 0;
    if (!dtCreateNavMeshData(&params, &data, &size)) {
        error = "the mesh data could not be made";
        return nullptr;
    }
    auto mesh = std::make_unique<Mesh>();
    mesh->settings = settings;
    // With DT_TILE_FREE_DATA the mesh owns the block once init succeeds, so the failures below
    // must not free it; Mesh's destructor does.
    mesh->navMesh = dtAllocNavMesh();
    // A tile the mesh did not take is still ours to free.
    if (!mesh->navMesh || dtStatusFailed(mesh->navMesh->init(data, size, DT_TILE_FREE_DATA))) {
        dtFree(data);
        error = "the mesh could not be loaded";
        return nullptr;
    }
    mesh->query = dtAllocNavMeshQuery();
    if (!mesh->query || dtStatusFailed(mesh->query->init(mesh->navMesh, MaxQueryNodes))) {
        error = "the mesh query could not be made";
        return nullptr;
    }
    return mesh;
}

}  // namespace Engine::Navigation
