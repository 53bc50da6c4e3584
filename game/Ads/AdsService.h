#pragma once

namespace huelink {

// Base of an advertising service. The game has none.
class AdsService {
public:
    virtual ~AdsService() = 0;

protected:
    AdsService() = default;
};

inline AdsService::~AdsService() = default;

}  // namespace huelink
