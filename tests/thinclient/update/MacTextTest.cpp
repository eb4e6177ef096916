/*
 * Checks that JoinMacText orders addresses by their bytes, writes each one as twelve upper-case
 * hexadecimal digits with no separators, and keeps duplicates.
 */
#include "thinclient/update/MacText.h"

#include <gtest/gtest.h>

TEST(MacText, SortsAndJoinsUpperCaseAddresses) {
    EXPECT_EQ(JoinMacText({{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, {0x00, 0x0C, 0x29, 0x11, 0x22, 0x33}}),
              "000C29112233001A2B3C4D5E");
    EXPECT_EQ(JoinMacText({{0xAB, 0xCD, 0xEF, 0x01, 0x02, 0x03}}), "ABCDEF010203");
    EXPECT_EQ(JoinMacText({{0xFF, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0}, {0xFF, 0, 0, 0, 0, 1}}),
              "000000000000FF0000000001FF0000000001");
}
