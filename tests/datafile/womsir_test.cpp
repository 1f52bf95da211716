/*
 * Runs the womsir program on small made-up adjustment and observation files and checks its screen
 * output, its exit status and the data file it writes. station() and matrix_line() build records
 * in fixed columns, and convert() writes them to the workspace, runs the program with one set of
 * answers and returns the outcome. The tests then compare out.dat with literal lines, or read it
 * back through rdnet() to check the numbers themselves. convert() has to come before any look at
 * out.dat, because it also puts the old content there.
 */
#include "common/network_file.h"
#include "tests/support/checks.h"
#include "tests/support/streams.h"

namespace vombri::test {
namespace {

/// A station line, from its name and its columns 41 to 79.
std::string station(const std::string& name,
                    const std::string& position = "45 3012.345678W 75 40      1.5 123.4567") {
    // Padding to 40 characters puts the position at column 41 whatever the length of the name.
    // Fields may touch, as in "3012.345678", which is 30 minutes and 12.345678 seconds, so a
    // changed position has to keep the width of each field.
    return filled(" 96   " + name, 40) + position;
}

// Each value is set flush right in a field of 20 columns after the record code, so "4." gets 18
// blanks before it. A value must not be longer than 20 characters, or the padding count would be
// negative.
std::string matrix_line(const Lines& values) {
    std::string line = " 98";
    for (const std::string& value : values) {
        line += filled("", 20 - static_cast<int>(value.size())) + value;
    }
    return line;
}

const Lines one_station{" 95",
                        station("STN1"),
                        " 97   UPPER",
                        matrix_line({"1.5E-6", "-2500", "3D-3"}),
                        matrix_line({"4.", "0.5-100"}),
                        matrix_line({"6.0"})};

class Womsir : public testing::Test, public Workspace {
protected:
    // The "old" in out.dat makes the program ask about overwriting, which "yes" answers, and lets
    // a test tell an emptied file from an untouched one. A normal run uses six answers, and the
    // empty one at the end is left over.
    Outcome convert(const std::string& adjusted, const std::string& observations = "") const {
        write("a.adj", adjusted);
        write("a.obs", observations);
        write("out.dat", "old");
        return run("womsir",
                   {"a.obs", "a.adj", "out.dat", "yes", "FIXED_STATION", "My header", ""});
    }
};

TEST_F(Womsir, ConsoleAndFileToTheColumn) {
    // The first station after a 91 record is paired with the 92 and 96 records that follow it, so
    // A gives two baselines and ALONE none. A 41 record holds both names itself, but counts just
    // inside a group opened by 40, so the one after 10 is dropped. Nothing after 99 is taken, and
    // three baselines remain. The CR LF line ends must not get into the names.
    const Outcome outcome = convert(joined(one_station),
                                    joined({" 92   STRAY",
                                            " 91",
                                            " 92   A",
                                            " 96     B",
                                            " 92   LONGNAMEX",
                                            " 91",
                                            " 92   ALONE",
                                            " 40",
                                            " 41   C         D",
                                            " 10",
                                            " 41   STRAY     STRAY",
                                            " 99",
                                            " 40",
                                            " 41   LATE      LATE"},
                                           "\r\n"));
    EXPECT_EQ(outcome.status, 0);
    EXPECT_EQ(outcome.screen,
              on_screen({ruler(56),
                         " WOMSIR: Creates VOMBRI data file from Tarvex(tm) files",
                         "         Version 1.6 (18 May 93)",
                         ruler(56),
                         "",
                         "Maximum number of stations     :   50",
                         "Maximum number of observations :  500",
                         "",
                         "Enter Tarvex(tm) input observations data file > ",
                         "Enter Tarvex(tm) VELQUOR output adjusted coord. file > ",
                         "Enter VOMBRI data file to be created > ",
                         "***** File already exists.  Overwrite it? (Y,N) > \a",
                         "Enter fixed station number > ",
                         "Enter header id for VOMBRI data file : ",
                         "",
                         "Reading adjusted positions...",
                         "Reading covariance matrix of adjusted positions...",
                         "Reading baseline observations...",
                         "Writing data to output file...",
                         "WOMSIR finished."}));
    // The rows come out as a lower triangle, so the first input row becomes the first column. A
    // value without a point has nine implied decimals: -2500 gives -2.5E-6, and 3D-3 gives 3E-9
    // times 1E-3, or 3E-12. An exponent may lack its letter, as in 0.5-100. Names are cut to eight
    // characters, but the leading blanks of B stay.
    EXPECT_EQ(records("out.dat"),
              (Lines{filled("My header", 80),
                     "  1     FIXED_ST",
                     " STN1         45 30 12.345678     -75 40  1.500000     123.4567     123.4567",
                     " 1.0",
                     "   0.1500000000E-05",
                     "  -0.2500000000E-05   0.4000000000E+01",
                     "   0.3000000000E-11   0.5000000000-100   0.6000000000E+01",
                     "  3",
                     " 91     A              B     ",
                     " 91     A            LONGNAME",
                     " 91     C            D       "}));
}

TEST_F(Womsir, SignsAndImpliedDecimalsOfStationLines) {
    // OUTSIDE comes before the first 95 record and is left out, while the stations of both 95
    // groups go into one list. Fields without a point get implied decimals: six for seconds, so
    // 12345678 is 12.345678, and four for the height, so 1234567 is 123.4567.
    const Outcome outcome =
        convert(joined({station("OUTSIDE"),
                        " 95",
                        station("IMPLIED", " 5  3 12345678E  7  4  1500000  1234567"),
                        station("LOWER_W", "-5  3      1.0w  7  4      1.0     -1.0"),
                        " 00",
                        " 95",
                        station("  MINUTES", "-0 30      1.0W  0 30      1.0      1.0"),
                        station("SECONDS", " 0  0    -15.0W  0  0     15.0      1.0")}));
    // W makes a longitude negative, but a lower-case w does not. A zero cannot carry the minus
    // sign, so it moves to the first part that is not zero: -0 30 becomes 0 -30, and 15 seconds
    // west become 0 0 -15.
    EXPECT_THAT(
        lines_from(records("out.dat"), "FIXED_ST", 4),
        ElementsAre(
            "  4     FIXED_ST",
            " IMPLIED       5  3 12.345678       7  4  1.500000     123.4567     123.4567",
            " LOWER_W      -5  3  1.000000       7  4  1.000000      -1.0000      -1.0000",
            "   MINUTE      0 -30  1.000000       0 -30  1.000000       1.0000       1.0000",
            " SECONDS       0  0 -15.000000       0  0 -15.000000       1.0000       1.0000"));
    EXPECT_THAT(
        outcome.screen,
        HasSubstr("positions...\n***** Warning: No covariance matrix found, zeros written\n"));

    // The sign on the minutes or seconds has to apply to the whole angle when the file is read
    // back: 0 -30 1.0 is -(30 * 60 + 1) = -1801 seconds of arc. With four stations the last
    // coordinate has index 11.
    InputFile file = file_holding(read("out.dat"));
    const Network network = rdnet(file);
    EXPECT_NEAR(network.stations[2].position.lon * rho, -1801.0, 1e-9);
    EXPECT_NEAR(network.stations[3].position.lon * rho, -15.0, 1e-9);
    EXPECT_EQ(network.cov(11, 11), 0.0);
}

TEST_F(Womsir, EveryElementOfAFullSizeMatrixComesBack) {
    NetworkData data = sample_network(50, 500);
    // Makes each element of the lower triangle different and nonzero, so that a swapped or lost
    // one shows. The largest, 149150, fits in the ten digits written, which is why the exact
    // comparison below can hold.
    data.cov = [](int i, int j) { return 1000.0 * i + j + 1.0; };
    // The extra row holds text that is not a number, so status 0 shows that values past a full
    // matrix are not converted.
    const Outcome outcome =
        convert(adjusted_text(data) + matrix_line({"surplus"}), observations_text(data));
    ASSERT_EQ(outcome.status, 0);
    EXPECT_THAT(lines_with(records("out.dat"), " 91     S"), SizeIs(500));

    InputFile file = file_holding(read("out.dat"));
    const Network network = rdnet(file);
    ASSERT_EQ(network.cov.order(), 150);
    for (int i = 0; i < 150; ++i) {
        for (int j = 0; j <= i; ++j) {
            ASSERT_EQ(network.cov(i, j), data.cov(i, j));
        }
    }
}

TEST_F(Womsir, WarnsOfAMatrixThatDoesNotMatchTheStationsAndStillWritesTheFile) {
    const std::string a = joined({" 95", station("A")});
    const std::string b_and_c = joined({station("  B"), station("C")});
    // Takes the 97 record and its three rows, a full matrix for one station. Its last value, 6.0,
    // is the variance checked below, so finding it shows that the matrix was read to its end.
    const std::string matrix = joined({one_station.begin() + 2, one_station.end()});
    const std::string surplus = joined({matrix_line({"7.0"})});
    const std::string larger =
        "***** Warning: Cov. matrix larger than the station list, check both";
    const auto zeros_from = [](const std::string& name) {
        return "***** Warning: No covariance from station " + name + " on, zeros written";
    };
    struct Case {
        std::string adjusted;
        Lines warnings;
        std::vector<double> up_variances;
    };
    // A matrix serves the stations read before it, so those that come later get zeros. The blank
    // line in the third case ends the station group: B and C are not taken, and the surplus row is
    // one too many for A. Such a row counts even after a 00 record. The warning drops the leading
    // blanks of "  B".
    const std::vector<Case> cases{
        {matrix + a, {zeros_from("A")}, {0.0}},
        {a + matrix + " 95\n" + b_and_c, {zeros_from("B")}, {6.0, 0.0, 0.0}},
        {a + "\n" + b_and_c + matrix + surplus, {larger}, {6.0}},
        {a + matrix + " 00\n" + surplus, {larger}, {6.0}},
        {matrix + a + matrix + " 95\n", {}, {6.0}}}; // the last matrix replaces any before it
    for (const auto& [adjusted, warnings, up_variances] : cases) {
        SCOPED_TRACE(adjusted);
        expect_end(convert(adjusted),
                   0,
                   "adjusted positions..." + on_screen(warnings) +
                       on_screen({"Reading baseline observations...",
                                  "Writing data to output file...",
                                  "WOMSIR finished."}));
        InputFile file = file_holding(read("out.dat"));
        const Network network = rdnet(file);
        ASSERT_EQ(network.stations.size(), std::ssize(up_variances));
        for (int k = 0; k < network.stations.size(); ++k) {
            EXPECT_EQ(network.cov(coordinate(k, 2), coordinate(k, 2)), up_variances[k]);
        }
    }
}

TEST_F(Womsir, StopsLeaveTheOutputEmpty) {
    const std::string sound = joined(one_station);
    const auto bad_name = [](const std::string& where) {
        return fatal_screen("WOMSIR",
                            {"***** Error: Station name is blank or has a blank inside it",
                             "      Name = " + where});
    };
    const auto too_small = [](const std::string& found, const std::string& expected) {
        return on_screen({"***** Error: Cov. matrix too small\a",
                          "      No. of columns found    =           " + found,
                          "      No. of columns expected =           " + expected});
    };
    // Each limit is passed by one: 51 stations, and 502 names after a 91 record, which make 501
    // baselines because the first name is the start of them all. The expected number of columns is
    // three per station, so two stations need 6.
    const std::vector<std::array<std::string, 3>> cases{
        {" 95\n" + joined(Lines(51, station("A"))),
         "",
         fatal_screen("WOMSIR",
                      {"***** Error: Too many stations, redimension arrays",
                       "             MSTA =          50"})},
        {sound,
         " 91\n" + joined(Lines(502, " 92   A")),
         fatal_screen("WOMSIR",
                      {"***** Error: Too many observations, redimension arrays",
                       "             MOBS =         500"})},
        {replaced(sound, "UPPER", "FULL"),
         "",
         on_screen({"***** Error: Matrix type not supported\a", "      Type = FULL "})},
        {replaced(sound, one_station.back(), " 00"), "", too_small("2", "3")},
        {joined({" 95", station("A"), station("B"), one_station[2], one_station[3]}),
         "",
         too_small("3", "6")},
        {replaced(sound, "STN1", "ST 1"), "", bad_name("\"ST 1    \" at a.adj:2")},
        {sound, " 91\n 92\n 92   B\n", bad_name("\"        \" at a.obs:2")},
        {sound, " 40\n 41   A         B C\n", bad_name("\"B C     \" at a.obs:2")}};
    // The empty file in place of "old" shows that a stopped run has cleared the output and left no
    // partial data in it.
    for (const auto& [adjusted, observations, ending] : cases) {
        expect_end(convert(adjusted, observations), 2, "..." + ending);
        EXPECT_EQ(read("out.dat"), "");
    }
}

TEST_F(Womsir, AFieldWithoutANumberIsReportedWithItsLine) {
    const std::string sound = joined(one_station);
    // The replacement is as wide as the original, so the later fields stay in their columns. A
    // blank between digits is an error and is not skipped.
    expect_io_failure(convert(replaced(sound, " 75", "7 5")),
                      "a.adj:2: expected degrees of longitude (an integer), found \"7 5\"");
    // A missing value is not read as zero, whether the line ends early, as here, or has blanks in
    // the field, as in the covariance row below.
    expect_io_failure(convert(replaced(sound, " 123.4567", "")),
                      "a.adj:2: expected the height (a number), found nothing");
    expect_io_failure(convert(replaced(sound, "0.5-100", "")),
                      "a.adj:5: expected a covariance (a number), found nothing");
}

} // namespace
} // namespace vombri::test
