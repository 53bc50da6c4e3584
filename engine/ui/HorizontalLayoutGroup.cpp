#include "engine/ui/HorizontalLayoutGroup.h"

#include <vector>

#include "engine/content/FieldVisitor.h"

namespace hl {

void HorizontalLayoutGroup::Apply() { Apply(GetUIFrame(GetGameObject())); }

void HorizontalLayoutGroup::Apply(const UIFrame& frame) {
    struct Item {
        RectTransform* rect;
        glm::vec2 size;
    };
    std::vector<Item> items;
    const Transform& transform = GetTransform();
    for (int i = 0; i < transform.GetChildCount(); ++i) {
        const GameObject& child = transform.GetChild(i).GetGameObject();
        if (child.IsDestroyed() || !child.IsActiveSelf()) {
            continue;
        }
        if (RectTransform* rect = child.FindComponent<RectTransform>()) {
            items.push_back({rect, rect->SizeIn(frame.size)});
        }
    }
    if (items.empty()) {
        return;
    }
    float rowWidth = spacing * static_cast<float>(items.size() - 1);
    for (const Item& item : items) {
        rowWidth += item.size.x;
    }
    const glm::vec2 align = TextAnchorFraction(childAlignment);
    const float innerWidth = frame.size.x - padding.x - padding.y;
    const float innerHeight = frame.size.y - padding.z - padding.w;
    float x = padding.x + (innerWidth - rowWidth) * align.x;
    for (const Item& item : items) {
        const float fromTop = padding.z + (innerHeight - item.size.y) * (1.0f - align.y);
        const glm::vec2 pivot = item.rect->GetPivot();
        item.rect->Arrange(frame, glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f), item.size,
                           glm::vec2(x + item.size.x * pivot.x, -(fromTop + item.size.y * (1.0f - pivot.y))));
        x += item.size.x + spacing;
    }
}

void HorizontalLayoutGroup::Fields(FieldVisitor& visitor) {
    visitor.Field("spacing", spacing);
    visitor.Field("padding", padding);
    visitor.Field("childAlignment", childAlignment);
}

}  // namespace hl
