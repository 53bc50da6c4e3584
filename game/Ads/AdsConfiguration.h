#pragma once

#include <string>

namespace huelink {

// Advertising unit identifiers of the network account. Placeholders: the
// game shows no advertising and nothing reads them.
class AdsConfiguration {
public:
    AdsConfiguration() = delete;

    static inline const std::string BANNER_AD_UNIT_ANDROID = "ca-app-pub-0000000000000000/0000000001";
    static inline const std::string INTERSTITIEL_AD_UNIT_ANDROID = "ca-app-pub-0000000000000000/0000000002";
    static inline const std::string REWARD_AD_UNIT_ANDROID = "ca-app-pub-0000000000000000/0000000003";
};

}  // namespace huelink
