// BlockBuildersTest.cpp -- faces, their order, culling per kind, the bottom layer and submeshes per atlas.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/Mesh.h"
#include "tests/world/meshing/MeshPrinters.h"
#include "tests/world/meshing/MeshingFixture.h"
#include "world/BuildUtils.h"

namespace {

// With no neighbours nothing is culled, so this gives the base count for the other tests: 24
// vertices for a lone cube, and 4 fewer for each hidden face. The indices are kept in one list per
// atlas, and the list's position is the atlas id.
TEST(ChunkMesher, SingleCubeInTheAirHasSixFaces) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 8, 8, 8);
    const MeshBuilder& mesh = f.Mesh({8, 8, 8});
    // 6 faces x 4 vertices, each with a normal, a uv pair and a colour; 6 x 2 triangles.
    EXPECT_EQ(mesh.vertices.size(), 24u);
    EXPECT_EQ(mesh.normals.size(), 24u);
    EXPECT_EQ(mesh.uv.size(), 24u);
    EXPECT_EQ(mesh.colors.size(), 24u);
    ASSERT_EQ(mesh.indices.size(), 1u);   // stone's atlasId is 0
    EXPECT_EQ(mesh.indices[0].size(), 36u);
}

// Pins the exact vertex, index and texture order of a cube. The cell is at y = 1 because blocks at
// y = 0 give no faces. Vertices lie half a unit either side of the cell's coordinates, so cell 1
// spans 0.5 to 1.5.
TEST(ChunkMesher, CubeFaceComesInTableOrderWithItsTurnedTexture) {
    MeshingFixture f;
    f.map->SetBlock(BlockData(&f.stone, BlockDirection::X_PLUS), 1, 1, 1);
    const MeshBuilder& mesh = f.Mesh({1, 1, 1});
    ASSERT_EQ(mesh.vertices.size(), 24u);
    // Front (+z) first: the table's vertices moved to the cell's centre (1, 1, 1).
    EXPECT_EQ(std::vector<Vector3>(mesh.vertices.begin(), mesh.vertices.begin() + 4),
              (std::vector<Vector3>{Vector3(0.5f, 0.5f, 1.5f), Vector3(0.5f, 1.5f, 1.5f), Vector3(1.5f, 1.5f, 1.5f),
                                    Vector3(1.5f, 0.5f, 1.5f)}));
    EXPECT_EQ(std::vector<int>(mesh.indices[0].begin(), mesh.indices[0].begin() + 6),
              (std::vector<int>{2, 1, 0, 3, 2, 0}));
    // All four corners carry the face's own normal. The texture corners checked next run
    // right-bottom, right-top, left-top, left-bottom, so the first u is 0.75 + 0.25 = 1.
    EXPECT_EQ(std::vector<Vector3>(mesh.normals.begin(), mesh.normals.begin() + 4),
              std::vector<Vector3>(4, Vector3(0, 0, 1)));
    // Turned X_PLUS, the +z face shows the `left` rectangle (0.75, 0, 0.25, 0.5).
    EXPECT_EQ(std::vector<Vector2>(mesh.uv.begin(), mesh.uv.begin() + 4),
              (std::vector<Vector2>{Vector2(1.0f, 0.0f), Vector2(1.0f, 0.5f), Vector2(0.75f, 0.5f),
                                    Vector2(0.75f, 0.0f)}));
    // Then Back, Right, Left, Top, Bottom; the second face's indices start at vertex 4.
    const std::vector<Vector3> order{Vector3(0, 0, -1), Vector3(1, 0, 0), Vector3(-1, 0, 0), Vector3(0, 1, 0),
                                     Vector3(0, -1, 0)};
    // Each face owns four vertices, so face i + 1 begins at vertex 4 * (i + 1), and one normal per
    // face is enough to show the order.
    for (size_t i = 0; i < order.size(); ++i) EXPECT_EQ(mesh.normals[4 * (i + 1)], order[i]) << "face " << i + 1;
    EXPECT_EQ(std::vector<int>(mesh.indices[0].begin() + 6, mesh.indices[0].begin() + 12),
              (std::vector<int>{6, 5, 4, 7, 6, 4}));
    // Top keeps `up` whatever the direction.
    EXPECT_EQ(mesh.uv[16], Vector2(0.25f, 0.5f));
}

// The inset is 1/16 = 0.0625 and moves a side only along its own normal: the front goes from z =
// 1.5 to 1.4375, while its x and y still span the whole cell.
TEST(ChunkMesher, CactusSidesAreSetInBySixteenth) {
    MeshingFixture f;
    f.map->SetBlock(&f.cactus, 1, 1, 1);
    const MeshBuilder& mesh = f.Mesh({1, 1, 1});
    ASSERT_EQ(mesh.vertices.size(), 24u);   // alone in the air all six faces show
    EXPECT_EQ(std::vector<Vector3>(mesh.vertices.begin(), mesh.vertices.begin() + 4),
              (std::vector<Vector3>{Vector3(0.5f, 0.5f, 1.4375f), Vector3(0.5f, 1.5f, 1.4375f),
                                    Vector3(1.5f, 1.5f, 1.4375f), Vector3(1.5f, 0.5f, 1.4375f)}));
    ASSERT_EQ(mesh.indices.size(), 2u);   // atlas 1
    EXPECT_EQ(std::vector<int>(mesh.indices[1].begin(), mesh.indices[1].begin() + 6),
              (std::vector<int>{2, 1, 0, 3, 2, 0}));
    // Sides show `side` (0, 0.75, 0.25, 0.25), top and bottom `slice` (0.25, 0.75, ...).
    EXPECT_EQ(mesh.uv[0], Vector2(0.25f, 0.75f));
    // Top is the fifth face, after the four sides, so its first vertex is 4 * 4 = 16. Its u is the
    // right edge of `slice`, 0.25 + 0.25.
    EXPECT_EQ(mesh.uv[16], Vector2(0.5f, 0.75f));
    // Top keeps the full cell.
    EXPECT_EQ(mesh.vertices[16], Vector3(1.5f, 1.5f, 0.5f));
}

// A fluid shares the cube's vertices and winding; only its texture differs, here the full unit
// square on the face.
TEST(ChunkMesher, FluidFaceUsesTheCubeTableAndItsOneRectangle) {
    MeshingFixture f;
    f.map->SetBlock(&f.water, 1, 1, 1);
    const MeshBuilder& mesh = f.Mesh({1, 1, 1});
    ASSERT_EQ(mesh.vertices.size(), 24u);
    EXPECT_EQ(std::vector<Vector3>(mesh.vertices.begin(), mesh.vertices.begin() + 4),
              (std::vector<Vector3>{Vector3(0.5f, 0.5f, 1.5f), Vector3(0.5f, 1.5f, 1.5f), Vector3(1.5f, 1.5f, 1.5f),
                                    Vector3(1.5f, 0.5f, 1.5f)}));
    ASSERT_EQ(mesh.indices.size(), 3u);   // atlas 2
    // The lists below the block's atlas id exist but stay empty, so that a list's position can
    // still serve as the atlas id.
    EXPECT_TRUE(mesh.indices[0].empty());
    EXPECT_EQ(std::vector<int>(mesh.indices[2].begin(), mesh.indices[2].begin() + 6),
              (std::vector<int>{2, 1, 0, 3, 2, 0}));
    EXPECT_EQ(std::vector<Vector2>(mesh.uv.begin(), mesh.uv.begin() + 4),
              (std::vector<Vector2>{Vector2(1, 0), Vector2(1, 1), Vector2(0, 1), Vector2(0, 0)}));
}

// Each plane stands on a diagonal of the cell and has four vertices but four triangles: 2 1 0 and
// 3 2 0 for one side, then 0 2 3 and 0 1 2, the same triangles wound the other way. Both sides use
// the same vertices and so the same normal, which is why 8 vertices carry 24 indices.
TEST(ChunkMesher, CrossIsTwoPlanesFromBothSidesWithUnnormalisedNormals) {
    MeshingFixture f;
    f.map->SetBlock(&f.flower, 1, 1, 1);
    const MeshBuilder& mesh = f.Mesh({1, 1, 1});
    EXPECT_EQ(mesh.vertices, (std::vector<Vector3>{Vector3(0.5f, 0.5f, 0.5f), Vector3(0.5f, 1.5f, 0.5f),
                                                   Vector3(1.5f, 1.5f, 1.5f), Vector3(1.5f, 0.5f, 1.5f),
                                                   Vector3(0.5f, 0.5f, 1.5f), Vector3(0.5f, 1.5f, 1.5f),
                                                   Vector3(1.5f, 1.5f, 0.5f), Vector3(1.5f, 0.5f, 0.5f)}));
    ASSERT_EQ(mesh.indices.size(), 2u);
    EXPECT_EQ(mesh.indices[1], (std::vector<int>{2, 1, 0, 3, 2, 0, 0, 2, 3, 0, 1, 2,
                                                 6, 5, 4, 7, 6, 4, 4, 6, 7, 4, 5, 6}));
    // The first plane runs along (1, 0, 1), so its normal has x and z of opposite sign; the second
    // runs along (1, 0, -1), and there the signs agree.
    for (int i = 0; i < 8; ++i) {
        // Exactly 0.7, not 1/sqrt(2): compared bit for bit.
        EXPECT_EQ(mesh.normals[static_cast<size_t>(i)].x, i < 4 ? -0.7f : 0.7f) << i;
        EXPECT_EQ(mesh.normals[static_cast<size_t>(i)].z, 0.7f) << i;
        EXPECT_EQ(mesh.normals[static_cast<size_t>(i)].y, 0.0f) << i;
    }
    // The face rectangle (0.5, 0.25, 0.25, 0.25) twice.
    const std::vector<Vector2> quad{Vector2(0.75f, 0.25f), Vector2(0.75f, 0.5f), Vector2(0.5f, 0.5f),
                                    Vector2(0.5f, 0.25f)};
    std::vector<Vector2> twice = quad;
    twice.insert(twice.end(), quad.begin(), quad.end());
    EXPECT_EQ(mesh.uv, twice);
    EXPECT_EQ(mesh.colors.size(), 8u);
}

// z is the outermost loop and x the innermost, so (5, 1, 0) comes before (0, 2, 0) in spite of its
// larger x. The blocks are written in another order, which shows that the walk decides and not the
// writes. No two cubes share a face, so each keeps 24 vertices and they start at 0, 24 and 48.
TEST(ChunkMesher, CellsAreWalkedZThenYThenX) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 0, 2, 0);
    f.map->SetBlock(&f.stone, 5, 1, 0);
    f.map->SetBlock(&f.stone, 0, 1, 1);
    const MeshBuilder& mesh = f.Mesh({0, 1, 0});
    ASSERT_EQ(mesh.vertices.size(), 72u);   // three lone cubes
    EXPECT_EQ(mesh.vertices[0], Vector3(4.5f, 0.5f, 0.5f));    // (5, 1, 0): lowest z, then lowest y
    EXPECT_EQ(mesh.vertices[24], Vector3(-0.5f, 1.5f, 0.5f));  // (0, 2, 0)
    EXPECT_EQ(mesh.vertices[48], Vector3(-0.5f, 0.5f, 1.5f));  // (0, 1, 1)
}

// One row of a culling table: what stands next to the block under test, and whether the face
// between them is expected in the mesh.
struct NeighbourCase {
    const char* name;
    int block;   // index into the fixture's block list below; -1 for an empty cell
    bool shown;
};

// Turns a table index into a block of this fixture. A negative index gives null, and the callers
// then skip the write, which leaves the cell empty. Indices must stay below the length of the
// list, as there is no range check.
Block* BlockOf(MeshingFixture& f, int which) {
    Block* blocks[] = {&f.stone, &f.glass, &f.flower, &f.water, &f.cactus, &f.dirt};
    return which < 0 ? nullptr : blocks[which];
}
// Positions in BlockOf's list: the two must be kept in the same order, or the cases would test
// other blocks than their names say.
enum { kStone, kGlass, kFlower, kWater, kCactus, kDirt };

// What counts is an opaque cube, not the same block: dirt hides a stone face just as stone does.
// Anything that can be seen through or does not fill its cell leaves the face showing.
TEST(ChunkMesher, CubeFaceHidesOnlyBehindAnOpaqueCube) {
    const NeighbourCase cases[] = {
        {"empty", -1, true},       {"opaque cube", kStone, false}, {"other opaque cube", kDirt, false},
        {"alpha cube", kGlass, true}, {"cross", kFlower, true},    {"fluid", kWater, true},
        {"cactus", kCactus, true},
    };
    for (const NeighbourCase& c : cases) {
        // A new fixture for each case, so that no neighbour from the case before is left in the
        // map.
        MeshingFixture f;
        f.map->SetBlock(&f.stone, 8, 8, 8);
        if (Block* b = BlockOf(f, c.block)) f.map->SetBlock(b, 9, 8, 8);
        const MeshBuilder& mesh = f.Mesh({8, 8, 8});
        // The stone's +x face starts at its table vertex (0.5, -0.5, 0.5).
        EXPECT_EQ(HasFace(mesh, Vector3(8.5f, 7.5f, 8.5f), Vector3(1, 0, 0)), c.shown) << c.name;
        // The far side has no neighbour in any case. Finding it shows that a missing +x face was
        // culled and that the cube itself was meshed.
        EXPECT_TRUE(HasFace(mesh, Vector3(7.5f, 7.5f, 7.5f), Vector3(-1, 0, 0))) << c.name;   // -x side free
    }
}

// Stricter than the cube rule: any block next door hides the fluid's face, even glass or a flower.
// Between stone and water only the stone's face is drawn, since a cube still shows its face
// against a fluid.
TEST(ChunkMesher, FluidFaceShowsOnlyAgainstAnEmptyCell) {
    const NeighbourCase cases[] = {
        {"empty", -1, true},    {"fluid", kWater, false},  {"opaque cube", kStone, false},
        {"alpha cube", kGlass, false}, {"cross", kFlower, false}, {"cactus", kCactus, false},
    };
    for (const NeighbourCase& c : cases) {
        MeshingFixture f;
        f.map->SetBlock(&f.water, 8, 8, 8);
        if (Block* b = BlockOf(f, c.block)) f.map->SetBlock(b, 9, 8, 8);
        const MeshBuilder& mesh = f.Mesh({8, 8, 8});
        EXPECT_EQ(HasFace(mesh, Vector3(8.5f, 7.5f, 8.5f), Vector3(1, 0, 0)), c.shown) << c.name;
    }
}

// The top fills the cell's upper boundary, so an opaque cube or another cactus can cover it. The
// sides are set in by 1/16 and never lie flush with the neighbour, so even an opaque cube beside
// them must not hide them.
TEST(ChunkMesher, CactusTopHidesUnderOpaqueCubesAndCactiAndSidesAlwaysShow) {
    const NeighbourCase cases[] = {
        {"empty", -1, true},       {"opaque cube", kStone, false}, {"cactus", kCactus, false},
        {"alpha cube", kGlass, true}, {"cross", kFlower, true},    {"fluid", kWater, true},
    };
    for (const NeighbourCase& c : cases) {
        MeshingFixture f;
        f.map->SetBlock(&f.cactus, 8, 8, 8);
        // The same block goes above and beside, so one mesh answers both questions.
        if (Block* b = BlockOf(f, c.block)) {
            f.map->SetBlock(b, 8, 9, 8);   // above
            f.map->SetBlock(b, 9, 8, 8);   // and beside
        }
        const MeshBuilder& mesh = f.Mesh({8, 8, 8});
        // Top starts at (0.5, 0.5, -0.5); the +x side at (0.4375, -0.5, 0.5).
        EXPECT_EQ(HasFace(mesh, Vector3(8.5f, 8.5f, 7.5f), Vector3(0, 1, 0)), c.shown) << c.name;
        EXPECT_TRUE(HasFace(mesh, Vector3(8.4375f, 7.5f, 8.5f), Vector3(1, 0, 0))) << c.name;
    }
}

// A block at y = 0 gives no faces of its own but still hides the bottom of the block above it.
TEST(ChunkMesher, BottomLayerIsNeverMeshed) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 3, 0, 3);
    EXPECT_TRUE(f.Mesh({3, 0, 3}).vertices.empty());
    // The light-only pass has to skip the same layer, or it would give colours for vertices that
    // do not exist.
    EXPECT_TRUE(f.Mesh({3, 0, 3}, true).colors.empty());
    f.map->SetBlock(&f.stone, 3, 1, 3);
    // The cube at y = 1 shows five faces: its bottom lies on the stone at y = 0.
    EXPECT_EQ(f.Mesh({3, 1, 3}).vertices.size(), 20u);
}

// x = 15 is the last cell of one chunk and x = 16 the first of the next, so the mesher has to look
// into the neighbouring chunk to drop the shared face: 5 faces x 4 = 20 vertices.
TEST(ChunkMesher, FacesAcrossTheChunkBorderAreCulled) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 15, 4, 4);   // chunk (0, 0, 0)
    f.map->SetBlock(&f.stone, 16, 4, 4);   // chunk (1, 0, 0)
    EXPECT_EQ(f.Mesh({15, 4, 4}).vertices.size(), 20u);
    // ChunkBuilder::meshData holds the result of the pass just run, so it can be read here without
    // meshing again.
    EXPECT_FALSE(HasFace(ChunkBuilder::meshData, Vector3(15.5f, 3.5f, 4.5f), Vector3(1, 0, 0)));
}

// An atlasId of -1 cannot pick an index list, so such a block must add nothing in either pass. The
// empty cell at x = 5 keeps the stone's six faces out of the question.
TEST(ChunkMesher, BlockWithoutListedAtlasIsLeftOut) {
    MeshingFixture f;
    f.map->SetBlock(&f.stray, 4, 4, 4);
    f.map->SetBlock(&f.stone, 6, 4, 4);
    ASSERT_EQ(f.stray.atlasId, -1);
    const MeshBuilder& mesh = f.Mesh({4, 4, 4});
    EXPECT_EQ(mesh.vertices.size(), 24u);   // the stone alone
    EXPECT_EQ(f.Mesh({4, 4, 4}, true).colors.size(), 24u);
}

// The number of submeshes follows the highest atlas id met so far, not the chunk being built:
// water on atlas 2 makes three lists, and they remain for the next chunk. Submesh i therefore
// always belongs to atlas i, which lets materials be matched by position.
TEST(ChunkMesher, SubmeshListsOnlyGrow) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 2, 2, 2);    // atlas 0
    f.map->SetBlock(&f.water, 6, 6, 6);    // atlas 2
    auto first = ChunkBuilder::BuildChunk(nullptr, *f.map->GetChunk({0, 0, 0}));
    ASSERT_TRUE(first);
    ASSERT_EQ(first->subMeshCount(), 3);
    EXPECT_EQ(first->GetTriangles(0).size(), 36u);
    EXPECT_TRUE(first->GetTriangles(1).empty());   // nothing on atlas 1
    EXPECT_EQ(first->GetTriangles(2).size(), 36u);
    // A later chunk of stone alone still gets three submeshes, two of them empty.
    f.map->SetBlock(&f.stone, 20, 2, 2);
    auto second = ChunkBuilder::BuildChunk(nullptr, *f.map->GetChunk({1, 0, 0}));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->subMeshCount(), 3);
    EXPECT_EQ(second->GetTriangles(0).size(), 36u);
    EXPECT_TRUE(second->GetTriangles(2).empty());
}

// Light-only colours are laid over the vertices of an existing mesh, so both passes must visit the
// same faces in the same order. The blocks cover cubes with a hidden face between them, a cross, a
// fluid and a cactus: 40 + 8 + 24 + 24 = 96 vertices.
TEST(ChunkMesher, LightOnlyPassGivesOneColourPerVertexOfTheFullPass) {
    MeshingFixture f;
    f.map->SetBlock(&f.stone, 4, 4, 4);
    f.map->SetBlock(&f.stone, 5, 4, 4);
    f.map->SetBlock(&f.flower, 4, 5, 4);
    f.map->SetBlock(&f.water, 9, 9, 9);
    f.map->SetBlock(&f.cactus, 12, 3, 3);
    // Uneven light matters for the comparison at the end: if every colour were alike, a pass that
    // took the faces in another order would still match.
    f.map->GetLightmap().SetLight(9, {4, 6, 4});
    // The colours are copied and the vertex count is taken before the second pass, because that
    // pass leaves the vertices empty.
    const std::vector<Color> full = f.Mesh({4, 4, 4}).colors;
    const size_t vertex_count = ChunkBuilder::meshData.vertices.size();
    const MeshBuilder& light = f.Mesh({4, 4, 4}, true);
    EXPECT_TRUE(light.vertices.empty());
    EXPECT_TRUE(light.normals.empty());
    EXPECT_TRUE(light.uv.empty());
    EXPECT_EQ(light.colors.size(), vertex_count);
    EXPECT_EQ(light.colors, full);
}

}  // namespace

namespace {

// A block type of none of the four kinds: meshes itself as one coloured point-sized quad.
class Marker : public Block {
public:
    // Follows the contract of the two passes: a full pass writes indices, vertices, normals,
    // texture corners and colours, a light-only pass writes the colours alone. Both give four
    // colours, so they stay in step with the vertices.
    void Build(const Vector3i& local, const Vector3i&, const ChunkNeighbourhood&, MeshBuilder& mesh,
               bool onlyLight) const override {
        if (!onlyLight) {
            // The indices come first because the vertex count at this moment is the number of the
            // quad's first vertex; after the insert it would be 4 too high.
            BuildUtils::AddFaceIndices(mesh.GetIndices(atlasId), static_cast<int>(mesh.vertices.size()));
            mesh.vertices.insert(mesh.vertices.end(), 4, Vector3(local));
            BuildUtils::AddFaceNormal(mesh, Vector3::up());
            BuildUtils::AddFaceUV(mesh, Rect());
        }
        BuildUtils::AddFaceColor(mesh, Color::red());
    }
    Rect GetPreviewFace() const override { return Rect(); }
    bool IsSolid() const override { return false; }
};

TEST(ChunkMesher, EveryBlockTypeBuildsThroughItsOwnBuild) {
    MeshingFixture f;
    Marker marker;
    // The marker is not taken from the fixture's blocks, so its atlas id is set by hand; its
    // indices then go to list 1, checked below.
    marker.atlasId = 1;
    f.map->SetBlock(&marker, 3, 3, 3);
    f.map->SetBlock(&f.stone, 3, 4, 3);   // a stone above keeps its bottom face: the marker is no cube
    const MeshBuilder& mesh = f.Mesh({3, 3, 3});
    // y = 3 is walked before y = 4, so the marker holds vertices 0 to 3 and the stone the 24 after
    // them.
    ASSERT_EQ(mesh.vertices.size(), 28u);   // the marker's quad, then the stone's six faces
    EXPECT_EQ(mesh.vertices[0], Vector3(3, 3, 3));
    EXPECT_EQ(mesh.colors[0], Color::red());
    EXPECT_EQ(mesh.indices[1], (std::vector<int>{2, 1, 0, 3, 2, 0}));
    EXPECT_EQ(f.Mesh({3, 3, 3}, true).colors.size(), 28u);
}

}  // namespace
