/*
 * Stores the object's image and transform when the component awakes.
 */
#include "Settings/SettingsMenuItem.h"

namespace huelink {

void SettingsMenuItem::Awake() {
    ImageItem = GetComponent<hl::Image>();
    TransformItem = &GetTransform();
}

}  // namespace huelink
