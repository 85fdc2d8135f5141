// GUILayoutState.cpp -- measuring and placing GUILayout groups.
#include "platform/ui/GUILayoutState.h"

#include <algorithm>

#include "platform/ui/GUI.h"
#include "platform/ui/GUILayout.h"

namespace {
// Turns a sequence of layout calls into rectangles in two steps. While a scope measures, Next adds
// one node per call to a tree, and EndScope computes the tree and stores it under the scope id.
// While a scope places, Next reads the stored rectangles back by call number, so both runs have to
// make the same calls in the same order. Scopes stack, and calls go to the innermost one.
constexpr float kSpacing = GUILayout::kSpacing;
constexpr float kScrollBarWidth = GUI::kScrollBarWidth;
}  // namespace

void GUILayoutState::BeginScope(int scopeId, const Rect& area, bool measure, bool place) {
    Open s;
    s.scopeId = scopeId;
    s.measure = measure;
    s.place = place;
    if (measure) {
        s.building.area = area;
        Node root;
        root.request.kind = Kind::Vertical;
        root.request.expandWidth = true;
        s.building.nodes.push_back(root);
        s.stack.push_back(0);
    }
    s.kinds.push_back(Kind::Vertical);
    // Marks the scope as live, so that the next DropUnused keeps its stored tree.
    used_[scopeId] = true;
    scopes_.push_back(std::move(s));
}

void GUILayoutState::EndScope() {
    if (scopes_.empty()) return;
    Open& s = scopes_.back();
    if (s.measure) {
        Compute(s.building);
        // The stored tree is replaced only here, so a scope that measures and places at once reads
        // the previous tree up to its last call.
        computed_[s.scopeId] = std::move(s.building);
    }
    scopes_.pop_back();
}

GUILayoutState::Placed GUILayoutState::Next(const Request& request) {
    Placed out;
    if (scopes_.empty()) return out;
    Open& s = scopes_.back();
    // Node 0 is the root and the counter starts at 1, so while measuring this number is also the
    // position of the node pushed below. EndGroup takes no number.
    const int index = s.next++;
    const bool group = request.kind != Kind::Element;
    if (s.measure) {
        Node n;
        n.request = request;
        s.building.nodes.push_back(n);
        s.building.nodes[static_cast<size_t>(s.stack.back())].children.push_back(index);
        if (group) s.stack.push_back(index);
    }
    if (group) s.kinds.push_back(request.kind);
    if (s.place) {
        auto it = computed_.find(s.scopeId);
        // Only the kind is compared: an element called in place of another element gets that one's
        // rectangle, while a group in its place gets an empty one.
        if (it != computed_.end() && index < static_cast<int>(it->second.nodes.size()) &&
            it->second.nodes[static_cast<size_t>(index)].request.kind == request.kind)
            out = it->second.nodes[static_cast<size_t>(index)].placed;
    }
    // Opening a group leaves the last rectangle alone; it changes with elements only.
    if (!group) s.last = out.rect;
    return out;
}

bool GUILayoutState::EndGroup() {
    if (scopes_.empty()) return false;
    Open& s = scopes_.back();
    // The first entry is the root's kind. It stays until EndScope, which keeps currentGroup valid
    // when there are more end calls than groups.
    if (s.kinds.size() <= 1) return false;
    s.kinds.pop_back();
    if (s.measure && s.stack.size() > 1) s.stack.pop_back();
    return true;
}

GUILayoutState::Kind GUILayoutState::currentGroup() const {
    return scopes_.empty() ? Kind::Vertical : scopes_.back().kinds.back();
}

Rect GUILayoutState::lastRect() const { return scopes_.empty() ? Rect() : scopes_.back().last; }

void GUILayoutState::DropUnused() {
    // Looking up an id that was not opened adds it to used_ as false, which does no harm because
    // the map is cleared afterwards.
    for (auto it = computed_.begin(); it != computed_.end();)
        if (!used_[it->first])
            it = computed_.erase(it);
        else
            ++it;
    used_.clear();
}

// --- computing a measured tree ---

void GUILayoutState::Compute(Tree& tree) {
    // The order matters: heights of aspect elements depend on widths, and Place needs the measured
    // heights to find what is left for scroll views.
    SetWidth(tree, 0, tree.area.width);
    Height(tree, 0);
    Place(tree, 0, tree.area.position(), tree.area.height, true);
}

void GUILayoutState::SetWidth(Tree& tree, int index, float width) {
    Node& n = tree.nodes[static_cast<size_t>(index)];
    n.placed.rect.width = std::max(0.0f, width);
    const std::vector<int> children = n.children;
    switch (n.request.kind) {
        case Kind::Element: return;
        case Kind::Vertical:
        case Kind::ScrollView:
            for (int c : children) {
                const Request& r = tree.nodes[static_cast<size_t>(c)].request;
                // A child that does not expand keeps its wanted width, but never more than the
                // group's.
                SetWidth(tree, c, r.expandWidth ? width : std::min(r.natural.x, width));
            }
            return;
        case Kind::Horizontal: {
            float fixed = 0.0f;
            int expanding = 0;
            for (int c : children) {
                const Request& r = tree.nodes[static_cast<size_t>(c)].request;
                if (r.expandWidth)
                    ++expanding;
                else
                    fixed += r.natural.x;
            }
            const float gaps = children.empty() ? 0.0f : kSpacing * static_cast<float>(children.size() - 1);
            // With width 300, one fixed child of 92 and two expanding ones, the gaps take 8 and
            // each expanding child gets (300 - 92 - 8) / 2 = 100. If the fixed children already
            // overflow, the expanding ones get 0.
            const float share = expanding ? std::max(0.0f, width - fixed - gaps) / static_cast<float>(expanding) : 0.0f;
            for (int c : children) {
                const Request& r = tree.nodes[static_cast<size_t>(c)].request;
                SetWidth(tree, c, r.expandWidth ? share : r.natural.x);
            }
            return;
        }
    }
}

// Works from the leaves up and needs SetWidth to have run. For a scroll view the result is the
// height of its content, not of the visible part. Three children of 15 in a vertical group give 45
// + 8 = 53.
float GUILayoutState::Height(Tree& tree, int index) {
    const std::vector<int> children = tree.nodes[static_cast<size_t>(index)].children;
    float h = 0.0f;
    switch (tree.nodes[static_cast<size_t>(index)].request.kind) {
        case Kind::Element: {
            const Node& n = tree.nodes[static_cast<size_t>(index)];
            h = n.request.aspect > 0.0f ? n.placed.rect.width / n.request.aspect : n.request.natural.y;
            break;
        }
        case Kind::Horizontal:
            for (int c : children) h = std::max(h, Height(tree, c));
            break;
        case Kind::Vertical:
        case Kind::ScrollView:
            for (int c : children) h += Height(tree, c);
            if (!children.empty()) h += kSpacing * static_cast<float>(children.size() - 1);
            break;
    }
    tree.nodes[static_cast<size_t>(index)].height = h;
    return h;
}

void GUILayoutState::Place(Tree& tree, int index, Vector2 origin, float height, bool heightKnown) {
    const std::vector<int> children = tree.nodes[static_cast<size_t>(index)].children;
    const Kind kind = tree.nodes[static_cast<size_t>(index)].request.kind;
    {
        Node& n = tree.nodes[static_cast<size_t>(index)];
        n.placed.rect.x = origin.x;
        n.placed.rect.y = origin.y;
        // A known height comes from the scope's area or a scroll view's share; otherwise the node
        // is as tall as measured.
        n.placed.rect.height = heightKnown ? std::max(0.0f, height) : n.height;
    }
    switch (kind) {
        case Kind::Element: return;
        case Kind::Horizontal: {
            float x = origin.x;
            for (int c : children) {
                // Heights are not handed down in a row, so a scroll view placed directly in one is
                // as tall as its content.
                Place(tree, c, {x, origin.y}, 0.0f, false);
                x += tree.nodes[static_cast<size_t>(c)].placed.rect.width + kSpacing;
            }
            return;
        }
        case Kind::Vertical: {
            // Scroll views take what the other children leave of a known height, shared equally.
            float fixed = 0.0f;
            int scrolls = 0;
            for (int c : children) {
                if (tree.nodes[static_cast<size_t>(c)].request.kind == Kind::ScrollView)
                    ++scrolls;
                else
                    fixed += tree.nodes[static_cast<size_t>(c)].height;
            }
            const float gaps = children.empty() ? 0.0f : kSpacing * static_cast<float>(children.size() - 1);
            // With a height of 300, two other children of 20 and one scroll view, the view gets
            // 300 - 40 - 8 = 252.
            const float share = scrolls ? std::max(0.0f, height - fixed - gaps) / static_cast<float>(scrolls) : 0.0f;
            float y = origin.y;
            for (int c : children) {
                const bool scroll = tree.nodes[static_cast<size_t>(c)].request.kind == Kind::ScrollView;
                // In a group of unknown height the share is not used, and a scroll view takes its
                // full content height.
                Place(tree, c, {origin.x, y}, share, scroll && heightKnown);
                y += tree.nodes[static_cast<size_t>(c)].placed.rect.height + kSpacing;
            }
            return;
        }
        case Kind::ScrollView: {
            Node& n = tree.nodes[static_cast<size_t>(index)];
            const float view_w = n.placed.rect.width;
            const float view_h = n.placed.rect.height;
            float content_w = view_w;
            float content_h = n.height;
            if (content_h > view_h) {
                // Taller than the view: the content narrows to leave room for the vertical bar.
                content_w = std::max(0.0f, view_w - kScrollBarWidth);
                const float keep_w = view_w;
                // SetWidth also overwrites the view's own width, which is why it is put back
                // below. Heights are measured again because aspect elements get shorter as they
                // narrow.
                SetWidth(tree, index, content_w);
                content_h = Height(tree, index);
                tree.nodes[static_cast<size_t>(index)].placed.rect.width = keep_w;
            }
            float y = 0.0f;
            for (int c : children) {
                // Children are placed from (0, 0) in content space, matching viewRect; the scroll
                // offset plays no part here.
                Place(tree, c, {0.0f, y}, 0.0f, false);
                y += tree.nodes[static_cast<size_t>(c)].placed.rect.height + kSpacing;
            }
            Node& done = tree.nodes[static_cast<size_t>(index)];
            done.height = content_h;
            done.placed.viewRect = Rect(0.0f, 0.0f, content_w, content_h);
            return;
        }
    }
}
