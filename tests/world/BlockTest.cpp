// BlockTest.cpp -- block kinds, turned cube faces, cell data and the block set's lookups.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "platform/render/Material.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Event.h"
#include "platform/ui/GuiContext.h"
#include "world/Atlas.h"
#include "world/BlockData.h"
#include "world/BlockSet.h"
#include "world/Cactus.h"
#include "world/Cross.h"
#include "world/Cube.h"
#include "world/Fluid.h"

namespace {

// A cube whose six rectangles tell themselves apart by x.
Cube LabelledCube() {
    Cube c;
    c.forward = Rect(0, 0, 1, 1);
    c.back = Rect(1, 0, 1, 1);
    c.right = Rect(2, 0, 1, 1);
    c.left = Rect(3, 0, 1, 1);
    c.up = Rect(4, 0, 1, 1);
    c.down = Rect(5, 0, 1, 1);
    return c;
}

}  // namespace

TEST(Cube, TurnedFacesFollowTheDirectionTable) {
    const Cube c = LabelledCube();
    // Copies of the unturned rectangles, with short names so that the table below reads as a grid.
    const Rect fw = c.forward, bk = c.back, rt = c.right, lf = c.left, up = c.up, dn = c.down;
    struct Row {
        BlockDirection direction;
        Rect front, back, right, left;
    };
    // Each row tells which of the cube's rectangles shows on a side once it is turned. For X_PLUS
    // the forward one (x = 0) shows on the right and the left one (x = 3) on the front, a quarter
    // turn. Opposite rectangles stay opposite in each row.
    const Row rows[] = {
        {BlockDirection::Z_PLUS, fw, bk, rt, lf},
        {BlockDirection::X_PLUS, lf, rt, fw, bk},
        {BlockDirection::Z_MINUS, bk, fw, lf, rt},
        {BlockDirection::X_MINUS, rt, lf, bk, fw},
    };
    for (const Row& r : rows) {
        const int d = static_cast<int>(r.direction);
        EXPECT_EQ(c.GetFace(CubeFace::Front, r.direction), r.front) << d;
        EXPECT_EQ(c.GetFace(CubeFace::Back, r.direction), r.back) << d;
        EXPECT_EQ(c.GetFace(CubeFace::Right, r.direction), r.right) << d;
        EXPECT_EQ(c.GetFace(CubeFace::Left, r.direction), r.left) << d;
        // Top and bottom never turn.
        EXPECT_EQ(c.GetFace(CubeFace::Top, r.direction), up) << d;
        EXPECT_EQ(c.GetFace(CubeFace::Bottom, r.direction), dn) << d;
    }
    // The same rule at the level of faces: asking for the right side of a cube turned to X_PLUS
    // leads to its own front, which is why that row has fw under right.
    EXPECT_EQ(Cube::TransformFace(CubeFace::Right, BlockDirection::X_PLUS), CubeFace::Front);
    // The preview uses the unturned forward rectangle, with no direction involved.
    EXPECT_EQ(c.GetPreviewFace(), fw);
}

TEST(Cactus, SidesAndSlicesByFace) {
    Cactus c;
    c.side = Rect(1, 2, 3, 4);
    c.slice = Rect(5, 6, 7, 8);
    for (CubeFace f : {CubeFace::Front, CubeFace::Back, CubeFace::Right, CubeFace::Left}) EXPECT_EQ(c.GetFace(f), c.side);
    EXPECT_EQ(c.GetFace(CubeFace::Top), c.slice);
    EXPECT_EQ(c.GetFace(CubeFace::Bottom), c.slice);
    // A value outside the six faces yields an empty rectangle instead of an exception or one of
    // the cactus's own rectangles.
    EXPECT_EQ(c.GetFace(static_cast<CubeFace>(9)), Rect());
    EXPECT_EQ(c.GetPreviewFace(), c.side);
}

TEST(Block, LightIsClampedTo15) {
    Cube c;
    // Too high a level is cut to the maximum, not masked: keeping the low four bits of 200 would
    // give 8.
    c.SetLight(200);
    EXPECT_EQ(c.GetLight(), 15);
    c.SetLight(7);
    EXPECT_EQ(c.GetLight(), 7);
}

TEST(BlockData, EmptyCellAndKinds) {
    // A cell without a block answers each question without touching a block pointer. It counts as
    // alpha, so light passes through air, yet it is neither solid nor fluid.
    const BlockData empty;
    EXPECT_TRUE(empty.IsEmpty());
    EXPECT_TRUE(empty.IsAlpha());
    EXPECT_FALSE(empty.IsSolid());
    EXPECT_FALSE(empty.IsFluid());
    EXPECT_EQ(empty.GetLight(), 0);
    EXPECT_EQ(empty.GetDirection(), BlockDirection::Z_PLUS);

    Cube cube;
    Cross cross;
    Cactus cactus;
    Fluid fluid;
    cube.SetLight(12);
    struct Case {
        Block* block;
        bool solid, fluid;
    };
    // A cross is neither solid nor fluid, so the two flags aren't opposites and code must not
    // derive one from the other.
    const Case cases[] = {{&cube, true, false}, {&cactus, true, false}, {&cross, false, false}, {&fluid, false, true}};
    for (const Case& c : cases) {
        const BlockData d(c.block);
        EXPECT_FALSE(d.IsEmpty());
        EXPECT_EQ(d.IsSolid(), c.solid);
        EXPECT_EQ(d.IsFluid(), c.fluid);
        EXPECT_EQ(d.GetDirection(), BlockDirection::Z_PLUS);
    }
    // Light and transparency come from the block the cell refers to, as the level 12 set above
    // shows.
    EXPECT_EQ(BlockData(&cube).GetLight(), 12);
    EXPECT_FALSE(BlockData(&cube).IsAlpha());   // an opaque block
    cross.alpha = true;
    EXPECT_TRUE(BlockData(&cross).IsAlpha());
}

TEST(BlockSet, NamesAreCaseSensitiveAndMayRepeat) {
    // The set hands back these same addresses, so the blocks must stay in place for as long as it
    // is used.
    Cube blocks[9];
    // "Wood" stands at positions 3 and 7, far enough apart to show which one a lookup finds.
    const char* names[9] = {"Stone", "Dirt", "Grass", "Wood", "Sand", "Leaves", "Snow", "Wood", "Ice"};
    BlockSet set;
    for (int i = 0; i < 9; ++i) {
        blocks[i].name = names[i];
        // Add returns the position the block was given, counting from 0.
        EXPECT_EQ(set.Add(&blocks[i]), i);
    }
    // With repeated names the earliest block wins; GetBlocks returns them all in set order.
    EXPECT_EQ(set.GetBlock("Wood"), &blocks[3]);
    const auto woods = set.GetBlocks("Wood");
    ASSERT_EQ(woods.size(), 2u);
    EXPECT_EQ(woods[0], &blocks[3]);
    EXPECT_EQ(woods[1], &blocks[7]);
    EXPECT_EQ(set.GetBlock("wood"), nullptr);
    EXPECT_TRUE(set.GetBlocks("Lava").empty());
    EXPECT_EQ(set.GetBlock(8), &blocks[8]);
    // Position 9 is one past the last. A bad index gives null, as an unknown name does, so callers
    // must test the result.
    EXPECT_EQ(set.GetBlock(9), nullptr);
    EXPECT_EQ(set.GetBlock(-1), nullptr);

    set.Remove(9);    // out of range: nothing happens
    set.Remove(-1);
    EXPECT_EQ(set.GetCount(), 9);
    // Removal closes the gap and doesn't leave a null entry: the count drops to 8, and the second
    // "Wood" becomes the first match.
    set.Remove(3);
    EXPECT_EQ(set.GetCount(), 8);
    EXPECT_EQ(set.GetBlock("Wood"), &blocks[7]);
}

TEST(BlockSet, InitTakesAtlasAlphaIndexAndPosition) {
    Atlas solid, holes, unlisted;
    holes.alpha = true;
    unlisted.alpha = true;
    Cube a, b, c, d;
    a.atlas = &solid;
    b.atlas = &holes;
    // This atlas has an address but is left out of the set, which separates having an atlas from
    // having a valid index.
    c.atlas = &unlisted;
    d.alpha = true;   // no atlas: keeps its own transparency
    BlockSet set;
    // Both lists are filled directly, so the ids, atlas indices and transparency aren't worked out
    // until OnEnable runs. It must come after these two lines.
    set.atlases = {&solid, &holes};
    set.blockSet = {&a, &b, &c, &d};
    set.OnEnable();
    EXPECT_EQ(a.GetAtlasID(), 0);
    EXPECT_FALSE(a.IsAlpha());
    EXPECT_EQ(b.GetAtlasID(), 1);
    EXPECT_TRUE(b.IsAlpha());
    // An index of -1 means the block has no material slot in this set. Its transparency is still
    // taken from the atlas it points to.
    EXPECT_EQ(c.GetAtlasID(), -1);   // its atlas is not in the set
    EXPECT_TRUE(c.IsAlpha());
    EXPECT_EQ(d.GetAtlasID(), -1);
    EXPECT_TRUE(d.IsAlpha());
    EXPECT_EQ(a.blockId, 0);
    EXPECT_EQ(d.blockId, 3);
}

TEST(BlockSet, MaterialsFollowTheAtlasOrder) {
    Atlas first, second;
    first.material = Material::Create(ShaderKind::VoxelLight);
    second.material = Material::Create(ShaderKind::VoxelLight, BlendMode::Cutout);
    BlockSet set;
    set.atlases = {&first, &second};
    // The argument is a count from the front of the atlas list, so a block's atlas index also
    // selects its material in the result.
    const auto one = set.GetMaterials(1);
    ASSERT_EQ(one.size(), 1u);
    EXPECT_EQ(one[0], first.material);
    const auto two = set.GetMaterials(2);
    EXPECT_EQ(two[1], second.material);
    // Asking for more materials than there are atlases throws and doesn't return a shorter list.
    EXPECT_THROW(set.GetMaterials(3), std::out_of_range);
}

TEST(Block, DrawPreviewDrawsTheTileAndAnswersPressesInside) {
    Atlas atlas;
    atlas.material = Material::Create(ShaderKind::VoxelLight);
    atlas.material->mainTexture = std::make_shared<Texture2D>(32, 32);
    Cross plant;
    plant.atlas = &atlas;
    // The tile is the quarter of the texture from (0.5, 0), so a preview that drew the whole image
    // would show up in the uv check.
    plant.face = Rect(0.5f, 0.0f, 0.5f, 0.5f);
    const Rect cell(100, 100, 40, 40);

    struct Case {
        EventType type;
        Vector2 at;
        bool pressed;
    };
    const Case cases[] = {
        {EventType::MouseDown, {120, 120}, true},
        {EventType::MouseDown, {150, 120}, false},   // outside the rectangle
        {EventType::MouseUp, {120, 120}, false},     // not a press
        {EventType::Repaint, {120, 120}, false},
    };
    for (const Case& c : cases) {
        // A fresh context for each event keeps the commands of one pass out of the next.
        // DrawPreview has to run between BeginPass and EndPass, which returns what was recorded.
        GuiContext ctx;
        Event e;
        e.type = c.type;
        e.mousePosition = c.at;
        ctx.BeginPass({640, 480}, e);
        const bool pressed = plant.DrawPreview(cell);
        const GuiFrame frame = ctx.EndPass();
        EXPECT_EQ(pressed, c.pressed) << static_cast<int>(c.type) << " at " << c.at.x;
        const auto tiles = frame.OfType(GuiCommandType::Texture);
        // One texture command is expected for each event type, not just for Repaint. The check is
        // fatal because tiles[0] is read next.
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_EQ(tiles[0].rect, cell);
        EXPECT_EQ(tiles[0].uv, plant.face);
        EXPECT_EQ(tiles[0].texture, atlas.material->mainTexture);
    }

    // Without a texture nothing is drawn, but a press still counts.
    atlas.material->mainTexture.reset();
    GuiContext ctx;
    Event e;
    e.type = EventType::MouseDown;
    e.mousePosition = {110, 110};
    ctx.BeginPass({640, 480}, e);
    // The press is judged by the event and the rectangle alone, so a block whose picture is
    // missing can still be picked.
    EXPECT_TRUE(plant.DrawPreview(cell));
    EXPECT_TRUE(ctx.EndPass().OfType(GuiCommandType::Texture).empty());
}
