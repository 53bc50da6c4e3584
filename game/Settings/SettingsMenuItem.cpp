#include "Settings/SettingsMenuItem.h"

void SettingsMenuItem::Awake() {
    ImageItem = GetComponent<hl::Image>();
    TransformItem = &GetTransform();
}
