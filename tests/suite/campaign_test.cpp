// The demo, held to the truth that examples/README.md gives.

#include "tests/support/checks.h"

#include <cstdlib>

namespace vombri::test {
namespace {

TEST(Campaign, TheShiftIsRecoveredAndTheMovedStationStandsOut) {
    const Workspace workspace;
    // Quoted for the shell, so that blanks in a path do not split it; standard error stays
    // visible.
    const std::string demo = "'" VOMBRI_EXAMPLES "/demo.sh' '" + program_path("").string() + "' '" +
                             workspace.path().string() + "' >/dev/null";
    ASSERT_EQ(std::system(demo.c_str()), 0);
    ASSERT_EQ(std::system(demo.c_str()), 0) << "over the results of an earlier demo";
    // Page 0 is the listing header; at() throws if the listing ends before the page asked for.
    const auto page = [&](const std::string& listing, int number) {
        return pages_of(workspace.records(listing)).at(number);
    };

    EXPECT_THAT(lines_with(workspace.records("fezdun.lis"), "Fail ***"), IsEmpty());

    // Each within its own confidence interval, which in turn is well below the shift.
    const std::array<double, 7> truth{1.5, -2.0, 3.0, 0.350, -0.220, 0.480, 6.0};
    // Six more lines make seven rows, in the order of truth.
    const Lines rows = lines_from(page("pirmox.lis", 2), " 1 Rotation", 6);
    for (std::size_t k = 0; k < truth.size(); ++k) {
        const double interval = number_at(rows[k], 66, 73);
        EXPECT_NEAR(number_at(rows[k], 31, 41), truth[k], interval) << rows[k];
        // Without this bound a very wide interval would let any estimate pass. For -0.220 it must
        // stay below 0.154.
        EXPECT_LT(interval, 0.7 * std::abs(truth[k])) << rows[k];
    }

    const Lines slope = lines_from(page("sublek.lis", 2), "SLOPE", 1);
    const Triple movement{-0.040, 0.030, -0.025};
    for (int c = 0; c < 3; ++c) {
        // Seven-column fields, ten apart: 15 to 21, 25 to 31 and 35 to 41. The line below SLOPE
        // sets the tolerance.
        const int first = 15 + 10 * c;
        EXPECT_NEAR(number_at(slope[0], first, first + 6),
                    movement[c],
                    2.5 * number_at(slope[1], first, first + 6));
    }

    // A single matcher asks for exactly one failing line, so a second failure, or none at all,
    // breaks the test.
    const auto slope_alone = ElementsAre(HasSubstr("SLOPE"));
    EXPECT_THAT(lines_with(page("pirmox.lis", 3), "Fail ***"), slope_alone);
    EXPECT_THAT(lines_with(page("sublek.lis", 4), "Fail ***"), slope_alone);
    EXPECT_THAT(lines_with(page("sublek.lis", 5), "Fail ***"), slope_alone);
    EXPECT_THAT(lines_with(page("glavup.lis", 4), "Fail***"), slope_alone);
}

} // namespace
} // namespace vombri::test
