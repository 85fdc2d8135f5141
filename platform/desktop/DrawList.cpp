// DrawList.cpp -- draw order.
#include "platform/desktop/DrawList.h"

#include <algorithm>
#include <functional>

// Orders one camera's surfaces with a stable sort, so items that tie on every key compared keep
// the order they were added in.
void SortDrawItems(std::vector<DrawItem>& items) {
    std::stable_sort(items.begin(), items.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.queue != b.queue) return a.queue < b.queue;
        if (a.queue <= kLastSolidQueue) {
            if (a.distance != b.distance) return a.distance < b.distance;
            // std::less gives unrelated pointers a total order, which the built-in < does not
            // promise.
            if (a.material != b.material) return std::less<const Material*>()(a.material, b.material);
            return std::less<const GpuMesh*>()(a.mesh, b.mesh);
        }
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.distance > b.distance;
    });
}
