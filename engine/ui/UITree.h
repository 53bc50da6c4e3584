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

// The active root canvases' trees as the last whole layout found them, in
// draw order, with the graphics to list. Kept so that a layout, and a list
// of elements, walks only where something changed since the last one:
//
// - a whole layout when the screen, the scene, or the fields of a canvas or
//   layout group changed, when a UI component was added or destroyed or
//   switched, or an object of the trees was (de)activated or destroyed;
// - else, when a transform or rectangle of the UI changed, a walk of the
//   hierarchies with a change (a change in the order or number of an
//   object's children there makes it a whole layout);
// - else nothing.
//
// A list of elements places again only the graphics whose transform, or one
// above it, or whose rectangle changed since the last list.
class UITree {
public:
    void Layout(Scene& scene);
    const std::vector<UIElement>& Elements(Scene& scene);

private:
    // One object of a tree; an inactive or destroyed one stands for its
    // whole hierarchy, which is not entered.
    struct Node {
        GameObject* object = nullptr;
        bool laidOut = false;  // active and not destroyed when found
        // The first live component of each kind the layout reads.
        Canvas* canvas = nullptr;  // only of a root canvas
        RectTransform* rect = nullptr;
        HorizontalLayoutGroup* group = nullptr;
        UIFrame frame;       // the rectangle it gives its children
        int end = 0;         // one past the last node below it
        int childCount = 0;  // of its transform, active or not
        int firstPart = 0;   // its layout components in _parts
        int partCount = 0;
        int firstElement = 0;  // its graphics in _elements
        int elementCount = 0;
    };
    // A component of a laid out object that the layout or the list reads,
    // as it stood.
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
    };

    void Rebuild(Scene& scene);
    void Add(GameObject& object, const UIFrame& parent);
    bool SameScreenAndFields() const;
    void ReadFields();
    bool SameMembers(Scene& scene);
    void ReadListEnds(Scene& scene, ListEnd (&ends)[4]) const;
    bool SameChildren(int index) const;
    bool LayOutChanges(int index, const UIFrame& parent, bool parentChanged);
    void ListChanges(int index);
    void PlaceElements(int first, int end);

    bool _built = false;
    std::uint64_t _scene = 0;
    std::uint64_t _sceneChanges = 0;
    glm::ivec2 _screen{0};
    std::vector<float> _fields;  // of the root canvases and the layout groups
    ListEnd _listEnds[4];
    std::vector<Canvas*> _roots;
    std::vector<HorizontalLayoutGroup*> _groups;  // of the laid out objects
    std::vector<Node> _nodes;                     // each root canvas's tree in turn, depth first
    std::vector<Part> _parts;
    std::vector<UIElement> _elements;
    std::uint64_t _laidOutAt = 0;  // the UI's tracked stamp after the last layout
    bool _listed = false;          // whether the elements have placements
    std::uint64_t _listedAt = 0;   // the UI's tracked stamp at the last list

    // Kept to spare the allocations.
    std::vector<Canvas*> _rootsNow;
};

}  // namespace hl
