// The built program started as its own process, offscreen.
#include "tests/support/ProgramProcess.h"

#include <gtest/gtest.h>

namespace {

const std::pair<std::string, std::string> kExitByMenu{"KAVERO_TEST_MENU", "Auftrag/Beenden"};

TEST(ProgramProcess, ExitThroughTheMenuEndsWithCodeZero) {
    ProgramProcess program;
    program.Start({kExitByMenu});
    EXPECT_EQ(program.Wait(60), 0) << program.Log();
}

} // namespace
