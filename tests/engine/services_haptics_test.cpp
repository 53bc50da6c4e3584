/*
 * Tests the haptics switch in front of a replaceable device, using a device that records what
 * reaches it, and the controller backend with nothing attached. The fixture installs the recorder
 * through SetHaptics, and the base class resets the slot after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/platform/HapticsSdl.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/HapticsRecording.h"
#include "services_fresh.h"

namespace {

class ServicesHaptics : public test::FreshServices {
protected:
    void SetUp() override {
        auto device = std::make_unique<hl::RecordingHaptics>();
        // Taken before ownership moves to the slot; it is valid only while this device stays
        // installed.
        _device = device.get();
        hl::SetHaptics(std::move(device));
    }

    hl::RecordingHaptics* _device = nullptr;
};

}  // namespace

TEST_F(ServicesHaptics, SwitchStartsOnAndSilencesTheDeviceWhileOff) {
    EXPECT_TRUE(hl::HapticsEnabled());
    hl::Haptics().PlayFailure();
    ASSERT_EQ(_device->Played().size(), 1u);
    EXPECT_EQ(_device->Played()[0], hl::HapticPattern::Failure);

    hl::SetHapticsEnabled(false);
    hl::Haptics().PlayFailure();
    // The count stays at one, so a call made while the switch is off never reaches the device.
    EXPECT_EQ(_device->Played().size(), 1u);

    hl::SetHapticsEnabled(true);
    hl::Haptics().PlayFailure();
    EXPECT_EQ(_device->Played().size(), 2u);
}

TEST_F(ServicesHaptics, SwitchOutlivesAChangeOfDevice) {
    hl::SetHapticsEnabled(false);
    auto next = std::make_unique<hl::RecordingHaptics>();
    hl::RecordingHaptics* const nextDevice = next.get();
    hl::SetHaptics(std::move(next));

    // The switch is kept apart from the device: a new one starts silenced if the old one was.
    EXPECT_FALSE(hl::HapticsEnabled());
    hl::Haptics().PlayFailure();
    EXPECT_TRUE(nextDevice->Played().empty());
}

TEST_F(ServicesHaptics, ControllerBackendWithoutAControllerDoesNothing) {
    // No game controller is attached on a test machine.
    hl::SdlControllerHaptics controller;
    ASSERT_FALSE(controller.HasController());
    controller.PlayFailure();
    controller.Vibrate();
    EXPECT_FALSE(controller.HasController()) << "playing opens nothing";
}
