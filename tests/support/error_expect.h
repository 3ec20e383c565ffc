// Checks that a call ends in the program's run-time error with a given number.
#pragma once

#include <gtest/gtest.h>

#include "platform/program_error.h"

template <typename Call>
void ExpectRunTimeError(int32_t number, Call&& call) {
    try {
        call();
        ADD_FAILURE() << "expected run-time error " << number;
    } catch (const platform::ProgramError& error) {
        EXPECT_EQ(error.Number(), number);
    }
}
