#pragma once

#include <gtest/gtest.h>

#include "engine/runtime/Services.h"

namespace test {

// Every engine-wide slot at its default: before the fixture's members are
// made, and again when the case ends. A fixture that overrides TearDown
// calls FreshServices::TearDown() last.
class FreshServices : public ::testing::Test {
protected:
    FreshServices() { hl::ResetServices(); }
    void TearDown() override { hl::ResetServices(); }
};

}  // namespace test
