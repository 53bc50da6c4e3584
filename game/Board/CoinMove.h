#pragma once

#include "engine/scene/Component.h"

namespace huelink {

class AllTimeController;

// A coin of the payout: hops, flies to the money counter and adds one coin.
class CoinMove : public hl::Component {
public:
    void Awake() override;
    void Start() override;

private:
    hl::Ref<AllTimeController> _allTimeController;
};

}  // namespace huelink
