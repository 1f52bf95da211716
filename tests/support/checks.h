#pragma once

// What every test file needs.

#include "tests/support/reading.h"
#include "tests/support/survey.h"
#include "tests/support/workspace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace vombri::test {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

/// The run ended with `status`, and with `ending` as the last thing on its screen.
inline void expect_end(const Outcome& outcome, int status, const std::string& ending) {
    EXPECT_EQ(outcome.status, status) << outcome.errors;
    EXPECT_THAT(outcome.screen, EndsWith(ending));
}

/// The run ended on an input or output failure, with this one line on standard error.
inline void expect_io_failure(const Outcome& outcome, const std::string& message) {
    EXPECT_EQ(outcome.status, 4);
    EXPECT_EQ(outcome.errors, message + "\n");
}

/// `text` with the first `old_part` replaced.
inline std::string replaced(std::string text, const std::string& old_part,
                            const std::string& new_part) {
    return text.replace(text.find(old_part), old_part.size(), new_part);
}

} // namespace vombri::test
