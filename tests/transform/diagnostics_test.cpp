/*
 * Pins down, blank for blank, the text that the diagnostic routines write, and checks one matrix
 * product by hand. The inputs are small matrices and vectors whose printed form can be written out
 * in full. Helpers capture what goes to a file or to the screen and hand it back for comparison.
 */
#include "tests/support/checks.h"
#include "tests/support/streams.h"
#include "transform/diagnostics.h"

namespace vombri::test {
namespace {

using namespace transform;

// Zero has one decimal more and one leading blank fewer than the others, so the columns keep the
// same width.
const std::string zero = "   0.000000000000000     ";
const std::string one = "    1.00000000000000     ";
const std::string two = "    2.00000000000000     ";

/// Ones on the diagonal, and a 2 in its second row.
CoordinateMatrix lower_matrix() {
    CoordinateMatrix matrix(3, 3);
    matrix(0, 0) = matrix(1, 1) = matrix(2, 2) = 1.0;
    matrix(1, 0) = 2.0;
    return matrix;
}

TEST(Diagnostics, DebugWritesANewFileOnly) {
    const Workspace workspace;
    const auto dump = [&] {
        // The station index 4 counts from zero and is printed as 5. The last matrix is left at its
        // initial zeros.
        debug(workspace.path("dump"),
              std::array{4},
              {{1.0, 2.0, 0.0}, {2.0, 2.0, 1.0}},
              lower_matrix(),
              {3, 3});
    };
    dump();
    // The second call finds the file of the first and has to stop; the records compared next show
    // that it left them alone.
    EXPECT_THAT(stop_taken_by(dump).status, ExitStatus::io_failure);
    EXPECT_EQ(workspace.records("dump"),
              (Lines{"NPTS           1",
                     "NN             3",
                     "NM             6",
                     "",
                     "X",
                     "           5" + one + two + zero,
                     "           5" + two + two + one,
                     "",
                     "CX  (NN X NN)",
                     one,
                     two + one,
                     zero + zero + one,
                     "",
                     "CXPRIME  (NN X NN)",
                     zero,
                     zero + zero,
                     zero + zero + zero}));
}

TEST(Diagnostics, DbgWritesTheOriginFirst) {
    const Lines dump = records_written_by([](OutputFile& file) {
        // The vector and the two matrices have sizes 2, 1 and 3, so a block printed with the size
        // of another shows.
        dbg(file, {1.0, 2.0, 0.0}, std::array{2.0, 1.0}, {1, 1}, lower_matrix());
    });
    EXPECT_EQ(dump,
              (Lines{"rlat0" + one,
                     "rlon0" + two,
                     "ht0  " + zero,
                     "x           2",
                     two + one,
                     "cx           1",
                     zero,
                     "cxprime           3",
                     one,
                     two + one,
                     zero + zero + one}));
}

TEST(Diagnostics, CompCheckWorkedByHand) {
    // A d is the translation (1, 2, 3), P makes that (1, 4, 3), and R is twice the identity.
    const Design design = a_matrix({0, 0, 0, 0, 0, 0, 2}, {5.0, 6.0, 7.0});
    const auto out =
        comp_check(lower_matrix(), b_matrix(design.rmat, 1), design.amat, {0, 0, 0, 1, 2, 3, 0});
    // The first three are twice (1, 4, 3), for the test half of B; the last three are the same
    // vector with its sign changed, for the base half.
    EXPECT_THAT(std::vector(out.begin(), out.end()), ElementsAre(2, 8, 6, -1, -4, -3));
}

TEST(Diagnostics, IterOutputShowsTheUsersUnits) {
    // 1e-7 radians is 0.020626 seconds of arc. The seventh parameter is the scale factor itself,
    // so 1.000004 shows as 4 ppm, and the variance 9e-12 shows as its root, 3 ppm.
    Correction correction{.mmat = {}, .dparam = {1e-7, 0, 0, -0.5, 0, 0, 2e-6}};
    correction.qpar(6, 6) = 9e-12;
    Lines rows;
    const std::string screen = screen_written_by([&](Console& console) {
        rows = records_written_by([&](OutputFile& file) {
            iter_output(console, file, {0, 0, 0, 12.0, 0, 0, 1.000004}, correction);
        });
    });
    ASSERT_THAT(rows, SizeIs(7));
    EXPECT_EQ(rows[0], "    0.20626E-01    0.00000E+00    0.00000E+00");
    EXPECT_EQ(rows[3], "   -0.50000E+00    0.12000E+02    0.00000E+00");
    EXPECT_EQ(rows[6], "    0.20000E+01    0.40000E+01    0.30000E+01");
    EXPECT_EQ(screen, "\n\n       Delta x         Adj. x            Var" + on_screen(rows));
}

} // namespace
} // namespace vombri::test
