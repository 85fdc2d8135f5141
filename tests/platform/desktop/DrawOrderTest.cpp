// DrawOrderTest.cpp -- solids nearest first, blended surfaces farthest first, queues in order.
#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop/DrawList.h"

namespace {

DrawItem Item(int queue, float distance, int sortingOrder = 0, const Material* material = nullptr) {
    DrawItem d;
    d.queue = queue;
    d.distance = distance;
    d.sortingOrder = sortingOrder;
    d.material = material;
    return d;
}

std::vector<float> Distances(const std::vector<DrawItem>& items) {
    std::vector<float> out;
    for (const DrawItem& d : items) out.push_back(d.distance);
    return out;
}

TEST(DrawOrder, QueuesAscendSolidsNearFirstBlendsFarFirst) {
    std::vector<DrawItem> items = {Item(3000, 5), Item(2000, 9), Item(3000, 20), Item(2450, 1), Item(2000, 2)};
    SortDrawItems(items);
    // Opaque 2000 (2, 9), cutout 2450 (1), then transparent 3000 back to front (20, 5).
    EXPECT_EQ(Distances(items), (std::vector<float>{2, 9, 1, 20, 5}));
}

TEST(DrawOrder, SortingOrderWinsOverDistanceAmongBlended) {
    std::vector<DrawItem> items = {Item(3000, 50, 1), Item(3000, 5, 0), Item(3000, 10, 0)};
    SortDrawItems(items);
    // Order 0 first (far to near: 10, 5), then the sprite raised to order 1 on top.
    EXPECT_EQ(Distances(items), (std::vector<float>{10, 5, 50}));
}

TEST(DrawOrder, EqualSolidsStayGroupedAndStable) {
    const Material* a = reinterpret_cast<const Material*>(0x1000);
    const Material* b = reinterpret_cast<const Material*>(0x2000);
    std::vector<DrawItem> items = {Item(2000, 3, 0, b), Item(2000, 3, 0, a), Item(2000, 3, 0, b)};
    items[0].submesh = 1;
    items[2].submesh = 2;
    SortDrawItems(items);
    EXPECT_EQ(items[0].material, a);
    EXPECT_EQ(items[1].submesh, 1);   // the two b items keep their order
    EXPECT_EQ(items[2].submesh, 2);
}

}  // namespace
