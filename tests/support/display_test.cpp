// The display mode switch, presenting, backdrops and clearing the page.
#include <gtest/gtest.h>

#include "platform/display_mode.h"
#include "platform/virtual/virtual_platform.h"
#include "support/display.h"
#include "support/frame_timing.h"
#include "tests/test_support/event_log.h"
#include "tests/test_support/virtual_machine.h"

namespace {

using namespace support;

class Display : public ::testing::Test {
protected:
    // Each test starts on a fresh virtual machine with the timer running, and the 640 x 480 screen
    // size is set before the picture surfaces are created.
    void SetUp() override {
        testing_support::FreshMachine();
        InitTimer();
        ScreenWidth = 640;
        ScreenHeight = 480;
        CreatePictureSurfaces();
    }
};

TEST_F(Display, ASuccessfulSwitchRecordsTheMode) {
    testing_support::RunAsWindow([] { SetDisplayMode(640, 480); });
    EXPECT_EQ(DisplayWidth, 640);
    EXPECT_EQ(DisplayHeight, 480);
    EXPECT_EQ(testing_support::EventLog().Events("display"), std::vector<std::string>{"display 640x480"});
}

// DisplayWidth starts at 1920 so the test can see that a failed switch leaves the recorded mode
// untouched.
TEST_F(Display, ADriverFailureExplainsAndEndsTheProgram) {
    DisplayWidth = 1920;
    platform::virt::SetDisplayResult(platform::DISP_CHANGE_FAILED);
    const std::string reason = testing_support::RunAsWindow([] {
        SetDisplayMode(640, 480);
        // SetDisplayMode must not return on failure; reaching this line fails the test.
        ADD_FAILURE() << "the program went on";
    });
    EXPECT_EQ(reason, "display");
    EXPECT_EQ(DisplayWidth, 1920);  // unchanged
    EXPECT_EQ(testing_support::EventLog().Events("msgbox"),
              std::vector<std::string>{"msgbox Error | Your system configuration does not support a resolution of "
                                       "640x480 in the current colour depth. The graphics mode could not be "
                                       "initialised."});
}

TEST_F(Display, ClearScreenFillsPresentsAndWaits) {
    testing_support::RunAsWindow([] {
        ClearScreen(0xFFFFFF, 0, 0.04f);
        // The wait is measured on the virtual clock, so 0.04 s passes exactly, within 0.2 ms.
        EXPECT_NEAR(platform::virt::Now(), 0.04, 0.0002);
    });
    ASSERT_EQ(platform::virt::PresentCount(), 1);
    for (uint32_t p : platform::virt::LastPresented().Pixels) ASSERT_EQ(p, 0xFFFFFFu);
}

TEST_F(Display, TheBarFillCoversRowsZeroToFortyInclusive) {
    ClearScreen(0, -1, 0);
    // The box's bottom row 40 is included, so column 639 of row 40 is filled while row 41 keeps
    // the cleared 0.
    FillBox(GFXPage, 0, 0, 640, 40, 0x101010);
    EXPECT_EQ(GFXPage.Pixel(639, 40), 0x101010u);
    EXPECT_EQ(GFXPage.Pixel(0, 41), 0u);
}

TEST_F(Display, BackdropFramesComeFromTheirRowsOfTheScreensSheet) {
    // Mark the first row of each frame.
    platform::SurfaceFillBox(Screens, 0, 0, 639, 0, 0x000011);
    platform::SurfaceFillBox(Screens, 0, 480, 639, 480, 0x002200);
    ClearScreen(0x330000, -1, 0);
    // SRCPAINT ORs the frame onto the page: 0x330000 | 0x002200 gives 0x332200.
    DrawBackdrop(2, SRCPAINT);
    EXPECT_EQ(GFXPage.Pixel(5, 0), 0x332200u);
    // SRCCOPY replaces the page pixel with frame 1's first row.
    DrawBackdrop(1, SRCCOPY);
    EXPECT_EQ(GFXPage.Pixel(5, 0), 0x000011u);
    // With a height other than 0 the frame's source row moves with it.
    ClearScreen(0, -1, 0);
    // With a height of 240, page row 0 takes the sheet's row 240.
    DrawBackdrop(2, SRCCOPY, 0, 0, 0, 240);
    EXPECT_EQ(GFXPage.Pixel(5, 0), Screens.Pixel(5, 240));
}

}  // namespace
