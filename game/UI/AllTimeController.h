#pragma once

#include "engine/scene/Component.h"

// The header: money counter, level label and reload button. Coins and
// reward texts live under its object, the wrong-move icon under `content`.
class AllTimeController : public hl::Component {
public:
    hl::Ref<hl::GameObject> content;
    hl::Ref<hl::GameObject> moneyContainer;

    // Cached balance + 1, stored at once, counter refreshed.
    void AddMoney();
    // The counter shows the stored balance.
    void RefreshMoney();
    // The cached balance becomes the stored balance.
    void RefreshCurrentMoneyVar();

    void Fields(hl::FieldVisitor& visitor) override;

private:
    int _currentMoney = 0;
};
