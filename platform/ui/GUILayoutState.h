// GUILayoutState.h -- GUILayout's measured groups per window and the placement derived from them.
#pragma once

#include <map>
#include <vector>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"

// A scope is one window's content (or the top level). Its calls form a tree of groups and
// elements, numbered in call order. A measuring run builds the tree and, at its end, computes
// every node's rectangle; a placing run hands those rectangles out in the same call order. A call
// sequence that differs from the measured one gets empty rectangles for the calls that differ.
class GUILayoutState {
public:
    enum class Kind { Element, Horizontal, Vertical, ScrollView };

    struct Request {
        Kind kind = Kind::Element;
        Vector2 natural;          // wanted size (elements)
        bool expandWidth = false;
        float aspect = 0.0f;      // > 0: height = width / aspect
    };
    struct Placed {
        Rect rect;       // in the space its group's calls run in
        Rect viewRect;   // ScrollView: the content rectangle, content space
    };

    // Opens a scope whose root vertical group fills `area`. `measure` builds the tree; `place`
    // hands out rectangles from the last computed tree of this scope.
    void BeginScope(int scopeId, const Rect& area, bool measure, bool place);
    void EndScope();
    bool active() const { return !scopes_.empty(); }

    // The next call of the open scope; returns its rectangle (empty when not placing).
    Placed Next(const Request& request);
    // Closes the innermost group opened by Next; false when only the root is open.
    bool EndGroup();
    // The kind of the innermost open group (Vertical at the root).
    Kind currentGroup() const;
    Rect lastRect() const;

    // Forgets the scopes not opened since the last call (windows no longer drawn).
    void DropUnused();

private:
    struct Node {
        Request request;
        std::vector<int> children;
        Placed placed;
        float height = 0.0f;
    };
    struct Tree {
        std::vector<Node> nodes;   // 0 is the root group
        Rect area;
    };
    struct Open {
        int scopeId = 0;
        bool measure = false;
        bool place = false;
        Tree building;
        std::vector<int> stack;    // open groups (node indices into `building`)
        std::vector<Kind> kinds;   // kinds of the open groups, also while only placing
        int next = 1;              // call counter; node 0 is the root
        Rect last;
    };

    static void Compute(Tree& tree);
    static void SetWidth(Tree& tree, int node, float width);
    static float Height(Tree& tree, int node);
    static void Place(Tree& tree, int node, Vector2 origin, float height, bool heightKnown);

    std::vector<Open> scopes_;
    std::map<int, Tree> computed_;
    std::map<int, bool> used_;
};
