#pragma once

namespace huelink {

// Reserved for tutorial data; holds nothing yet.
class TutorialDatabase {
public:
    virtual ~TutorialDatabase() = 0;
};

inline TutorialDatabase::~TutorialDatabase() = default;

}  // namespace huelink
