#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/RectTransform.h"
#include "engine/ui/UILayout.h"

namespace hl {

class Canvas;
class Component;
class HorizontalLayoutGroup;
class Scene;

// The active root canvases' trees as the last layout found them, in draw
// order, with the graphics to list. Kept so that a layout, and a list of
// elements, walks only where something changed since the last one:
//
// - a whole layout for another scene or screen, new fields of a canvas or a
//   layout group, or another set of root canvases;
// - an object laid out anew, or taken out, when it was (de)activated or
//   destroyed, got other components, or one of its UI components was
//   switched or destroyed; its parent's whole hierarchy instead when the
//   parent is a layout group (it lines up only its active children);
// - an object's new children at the end laid out and those it lost taken
//   out; its whole hierarchy laid out anew when its children changed
//   otherwise, or when it is a layout group;
// - else, when a transform or rectangle of the UI changed, a walk of the
//   hierarchies with a change, placing what moved or is in a new frame;
// - else nothing.
//
// A list of elements places again only the graphics whose transform, or one
// above it, or whose rectangle changed since the last list, and those new
// to the trees.
class UITree {
public:
    // Brings the layout of `scene` in line (UpdateUILayout).
    void Layout(Scene& scene);
    // Lays out, then the graphics in draw order where they stand now
    // (CollectUIElements).
    const std::vector<UIElement>& Elements(Scene& scene);

private:
    // One object of a tree; an inactive or destroyed one stands for its
    // whole hierarchy, which is not entered.
    struct Node {
        GameObject* object = nullptr;
        bool laidOut = false;     // active and not destroyed when found
        bool listed = false;      // its graphics have their placements
        bool renew = false;       // its hierarchy is to be laid out anew
        bool renewBelow = false;  // it or one below it is
        // The first live component of each kind the layout reads.
        Canvas* canvas = nullptr;  // only of a root canvas
        RectTransform* rect = nullptr;
        HorizontalLayoutGroup* group = nullptr;
        UIFrame frame;       // the rectangle it gives its children
        int size = 1;        // nodes in its hierarchy, itself included
        int childCount = 0;  // of its transform, active or not
        int firstPart = 0;   // its components in _parts: first those the
        int readCount = 0;   // layout or the list reads
        int partCount = 0;
        int firstElement = 0;  // its graphics in _elements
        int elementCount = 0;
    };
    // A component of a laid out object, as it stood.
    struct Part {
        Component* component = nullptr;
        bool destroyed = false;
        bool enabled = false;
    };
    // Where a scene's list of components of one type stood: a component
    // added or swept since changes its size or its last one.
    struct ListEnd {
        std::size_t size = 0;
        const Component* last = nullptr;

        bool operator==(const ListEnd& other) const = default;
    };
    static constexpr int kListedTypes = 4;

    void Rebuild(Scene& scene);
    // The frames are copies: the lists they may come from grow.
    void Add(GameObject& object, UIFrame parent);
    void Remove(int index);
    void Insert(int at, int parent, GameObject& object, UIFrame frame);
    void Replace(int index, UIFrame frame);
    bool FollowNewChildren(int index);
    static bool LinesUp(const Node& node);
    void Renumber();
    int ParentOf(int index) const;
    bool SameScreenAndFields() const;
    bool NoteMemberChanges(Scene& scene);
    bool SameParts(const Node& node) const;
    bool SameComponents(const Node& node) const;
    static void ReadListEnds(Scene& scene, ListEnd (&ends)[kListedTypes]);
    bool SameChildren(int index) const;
    void LayOutChanges(int index, UIFrame parent, bool parentChanged);
    void ListChanges(int index);
    void PlaceElements(int first, int end);

    bool _built = false;
    std::uint64_t _scene = 0;
    std::uint64_t _sceneChanges = 0;
    glm::ivec2 _screen{0};
    ListEnd _listEnds[kListedTypes];
    std::vector<Canvas*> _roots;
    std::vector<HorizontalLayoutGroup*> _groups;  // of the laid out objects
    std::vector<float> _fields;                   // of the root canvases and the groups
    std::vector<Node> _nodes;                     // each root canvas's tree in turn, depth first
    std::vector<Part> _parts;
    std::vector<UIElement> _elements;
    std::uint64_t _laidOutAt = 0;  // the UI's tracked stamp after the last layout
    bool _renewing = false;        // a node is to be laid out anew
    bool _listed = false;          // the elements have placements, but maybe not the new ones
    bool _unlisted = false;        // a node is new since the last list
    std::uint64_t _listedAt = 0;   // the UI's tracked stamp at the last list

    std::vector<Canvas*> _rootsNow;  // kept to spare the allocations
};

}  // namespace hl
