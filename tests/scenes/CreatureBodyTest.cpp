// CreatureBodyTest.cpp -- the nine bodies: one mesh each, told apart by colour and shape, evolved marked.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "creatures/MobletNames.h"
#include "scenes/CreatureBody.h"
#include "scenes/WildTemplates.h"
#include "tests/support/TestEngine.h"

namespace {

// Colours quantised to 1/20, so that near-equal shades count as one.
std::set<std::tuple<int, int, int>> Palette(const Mesh& mesh) {
    // The cast cuts off the fraction, so 0.52 and 0.54 become 10.4 and 10.8 and both land on step
    // 10. Two close shades on either side of a step, such as 0.549 and 0.551, still count as two.
    std::set<std::tuple<int, int, int>> out;
    for (const Color& c : mesh.colors())
        out.insert({static_cast<int>(c.r * 20), static_cast<int>(c.g * 20), static_cast<int>(c.b * 20)});
    return out;
}

TEST(CreatureBody, EverySpeciesAndFormIsOneColouredMeshStandingOnTheGround) {
    for (int species = 0; species < CreatureBody::kSpecies; ++species)
        for (bool evolved : {false, true}) {
            SCOPED_TRACE(testing::Message() << "species " << species << (evolved ? " evolved" : ""));
            const auto mesh = CreatureBody::BodyMesh(species, evolved);
            ASSERT_TRUE(mesh);
            EXPECT_EQ(mesh->subMeshCount(), 1);   // one material, one draw call
            EXPECT_GT(mesh->indexCount(), 0u);
            // Colours and normals are stored per vertex, so both arrays must be as long as the
            // vertex array.
            EXPECT_EQ(mesh->colors().size(), mesh->vertices().size());
            EXPECT_EQ(mesh->normals().size(), mesh->vertices().size());
            const Bounds& b = mesh->bounds();
            // The lowest point of the bounds is the centre minus the half height. Holding it at
            // zero lets a parent be placed at ground level without an offset for each species.
            EXPECT_NEAR(b.center.y - b.extents.y, 0.0f, 0.02f) << "feet on y = 0";
            EXPECT_LT(b.size().x, 3.0f) << "a body spans at most three cells";
            // The same mesh for every creature of the form.
            EXPECT_EQ(mesh, CreatureBody::BodyMesh(species, evolved));
        }
    // Valid species run from 0 to 8, so these two calls try the first index outside the range at
    // each end and expect null.
    EXPECT_FALSE(CreatureBody::BodyMesh(-1, false));
    EXPECT_FALSE(CreatureBody::BodyMesh(9, true));
}

TEST(CreatureBody, NineSpeciesDifferInMainColourAndOutline) {
    std::set<std::tuple<int, int, int>> main_colours;
    std::set<std::tuple<int, int, int>> outlines;   // bounding sizes in tenths of a unit
    for (int species = 0; species < CreatureBody::kSpecies; ++species) {
        const auto mesh = CreatureBody::BodyMesh(species, false);
        const Color torso = CreatureBody::MainColour(species);
        // Uses the same steps of 1/20 as Palette. Two species whose main colours fall in the same
        // step would merge here and leave the set with fewer than nine entries.
        main_colours.insert({static_cast<int>(torso.r * 20), static_cast<int>(torso.g * 20), static_cast<int>(torso.b * 20)});
        // Looks for the main colour itself among the vertex colours, without rounding, so the mesh
        // must carry what MainColour reports unchanged.
        EXPECT_GT(std::count(mesh->colors().begin(), mesh->colors().end(), torso), 0) << species;
        const Vector3 s = mesh->bounds().size();
        // Sizes are cut to tenths, so widths of 1.21 and 1.27 both give 12. Two species may share
        // one dimension as long as the three together differ.
        outlines.insert({static_cast<int>(s.x * 10), static_cast<int>(s.y * 10), static_cast<int>(s.z * 10)});
        EXPECT_GE(Palette(*mesh).size(), 3u) << "species " << species << ": a scheme, eyes included";
    }
    EXPECT_EQ(main_colours.size(), 9u);
    EXPECT_EQ(outlines.size(), 9u);
}

TEST(CreatureBody, EvolvedFormIsLargerAndWearsGold) {
    // Matched against the vertex colours directly and not by Palette steps, so a change to the
    // gold of the evolved bodies has to be repeated here.
    const Color gold(1.0f, 0.8f, 0.15f);
    for (int species = 0; species < CreatureBody::kSpecies; ++species) {
        const auto normal = CreatureBody::BodyMesh(species, false);
        const auto evolved = CreatureBody::BodyMesh(species, true);
        // Strictly greater than the scaled height, so enlarging the normal body by kEvolvedScale
        // alone would not pass: the evolved form must also reach higher in shape.
        EXPECT_GT(CreatureBody::Height(species, true), CreatureBody::Height(species, false) * CreatureBody::kEvolvedScale);
        EXPECT_GT(evolved->bounds().size().x, normal->bounds().size().x * 1.3f);
        auto has_gold = [&](const Mesh& m) { return std::count(m.colors().begin(), m.colors().end(), gold) > 0; };
        EXPECT_FALSE(has_gold(*normal)) << species;
        EXPECT_TRUE(has_gold(*evolved)) << species;
    }
}

TEST(CreatureBody, BuildAddsOneRendererUnderTheParentSharingMeshAndMaterial) {
    TestEngine engine;
    GameObject* a = engine.scene().CreateObject("a");
    GameObject* b = engine.scene().CreateObject("b");
    GameObject* body_a = CreatureBody::Build(*a, 3, false);
    GameObject* body_b = CreatureBody::Build(*b, 3, false);
    ASSERT_TRUE(body_a && body_b);
    EXPECT_EQ(body_a->transform().parent(), &a->transform());
    EXPECT_EQ(a->GetComponentsInChildren<Renderer>().size(), 1u);
    // The same species and form under two parents must share one mesh and one material. A copy for
    // each creature would fail these pointer comparisons.
    EXPECT_EQ(body_a->GetComponent<MeshFilter>()->mesh, body_b->GetComponent<MeshFilter>()->mesh);
    EXPECT_EQ(body_a->GetComponent<MeshRenderer>()->material(), body_b->GetComponent<MeshRenderer>()->material());
    // A species out of range gives null and must not leave an empty child behind, which is why the
    // parent is still expected to have exactly one child.
    EXPECT_FALSE(CreatureBody::Build(*a, 12, false));
    EXPECT_EQ(a->transform().children().size(), 1u);
}

}  // namespace

namespace {

// A wild creature outside a catch draws its body only: 30 of them add 30 draw calls.
TEST(WildTemplates, EachFormDrawsOneRendererOutsideACatch) {
    TestEngine engine;
    for (int species = 0; species < CreatureBody::kSpecies; ++species)
        for (bool evolved : {false, true}) {
            GameObject* g = Component::Instantiate(*WildTemplates::Make(species, evolved), Vector3::zero(), Quaternion::identity());
            int drawn = 0;
            // Counts the renderers that would draw now. A part that is present in the template but
            // switched off adds nothing to the sum.
            for (Renderer* r : g->GetComponentsInChildren<Renderer>()) drawn += r->isActiveAndEnabled() ? 1 : 0;
            EXPECT_EQ(drawn, 1) << species << (evolved ? " evolved" : "");
            EXPECT_EQ(g->name, std::string(evolved ? "Wild Evolved " : "Wild ") + MobletNames::NameAt(species));
        }
    EXPECT_FALSE(WildTemplates::Make(9, false));
}

}  // namespace
