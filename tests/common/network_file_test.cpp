/*
 * Feeds small network texts to rdnet and checks the result, then the matching of two station lists
 * and the writing of a station record. A network is read in order: header, station count with the
 * fixed station, station records, a scale factor, and the covariance as rows of a lower triangle,
 * which the factor multiplies. Bad input ends in a Stop, which stop_taken_by hands back so that
 * its status and messages can be compared.
 */
#include "common/network_file.h"
#include "tests/support/checks.h"
#include "tests/support/streams.h"

#include <numbers>

namespace vombri::test {
namespace {

constexpr double degree = std::numbers::pi / 180.0;

const std::string one_station = "Header\n1 A\nA 45 30 0.0 -75 15 0.0 10.5\n1.0\n1\n2 3\n4 5 6\n";

Network read(const std::string& text) {
    InputFile file = file_holding(text);
    return rdnet(file);
}

TEST(NetworkFile, ValuesMayLieAnyhowWithinTheRules) {
    // The header is cut to 80 characters and the station name to 10, and text after the last value
    // needed is ignored. A covariance row may run over several lines, but the next row starts on a
    // new one, so 99 is not taken for a value of row 2.
    Network network =
        read(std::string(100, 'h') + "\r\n"
                                     "  1     BASE1 X\n"
                                     "  THIRTEENCHARS -45,30 , 0 75 15 0.D0 1.05E1 not read\r\n"
                                     "\n 2.5 skipped\n"
                                     "1 99\n"
                                     "2\n\n, 3\n"
                                     "4,5,\n0.6+001");
    EXPECT_EQ(network.heading.header, std::string(80, 'h'));
    EXPECT_EQ(network.heading.fixsta, "BASE1 X");
    ASSERT_EQ(network.stations.size(), 1);
    EXPECT_EQ(network.stations[0].name, "THIRTEENCH");
    EXPECT_DOUBLE_EQ(network.stations[0].position.lat, -45.5 * degree);
    EXPECT_DOUBLE_EQ(network.stations[0].position.lon, 75.25 * degree);
    EXPECT_EQ(network.stations[0].position.ellht, 10.5);
    // The last value, 0.6+001, reads as 6, and 6 * 2.5 = 15.
    const std::span<double> cov = network.cov.packed();
    EXPECT_THAT(std::vector(cov.begin(), cov.end()), ElementsAre(2.5, 5.0, 7.5, 10.0, 12.5, 15.0));
}

TEST(NetworkFile, SmallNegativeAnglesKeepTheirSignWhereverItStands) {
    // An integer has no -0, so the sign of "-0 30 36" is lost unless it is taken from the text.
    // Three minus signs count as one.
    for (const char* angle : {"-0 30 36", "0 -30 36", "0 30 -36", "-0 -30 -36"}) {
        const Network network = read(replaced(one_station, "45 30 0.0", angle));
        EXPECT_DOUBLE_EQ(network.stations[0].position.lat, -0.51 * degree) << angle;
    }
}

TEST(NetworkFile, NoStationsAndNoFixedStationAreAllowed) {
    // A negative count means no stations, just like 0, and the scale factor is still read.
    for (const char* text : {"\n0\n1.0\n", "\n-2147483647\n1.0\n"}) {
        const Network network = read(text);
        EXPECT_TRUE(network.stations.empty());
        EXPECT_EQ(network.heading.fixsta, "");
    }
}

TEST(NetworkFile, DamageIsReportedWithItsLine) {
    const std::string record = "A 45 30 0.0 -75 15 0.0 10.5";
    const std::string long_name(80, 'N');
    // Only the first 80 columns of a station record count: the long name pushes all coordinates
    // out of them, the 60 blanks only the height. A blank station record is an error, although
    // blank lines before the scale factor or within a covariance row are passed over.
    const std::vector<std::array<std::string, 3>> cases{
        {"1 A", "one A", "2: expected the station count (an integer), found \"one\""},
        {record, "", "3: expected a station name and its coordinates, found nothing"},
        {record,
         long_name + record,
         "3: expected a station name and its coordinates, found \"" + long_name + "\""},
        {"45 30", "45.5 30", "3: expected degrees of latitude (an integer), found \"45.5\""},
        {" 10.5",
         std::string(60, ' ') + "10.5",
         "3: expected the ellipsoidal height (a number), found nothing"},
        {"1.0", "nan", "4: expected the covariance scale factor (a number), found \"nan\""},
        {"2 3", "2 \x1b[", "6: expected a value of covariance row 2 (a number), found \"?[\""},
        {"4 5 6", "4 5", "8: expected a value of covariance row 3, found the end of the file"}};
    for (const auto& [sound, damaged, message] : cases) {
        const std::string text = replaced(one_station, sound, damaged);
        const Stop stop = stop_taken_by([&] { read(text); });
        EXPECT_EQ(stop.status, ExitStatus::io_failure);
        EXPECT_EQ(stop.diagnostic, "net.dat:" + message);
    }
}

TEST(NetworkFile, TheScaleFactorMustBePositive) {
    // A factor of 0 can be read but not used, so the status is fatal and not io_failure.
    const Stop stop = stop_taken_by([] { read("\n0\n0\n"); });
    EXPECT_EQ(stop.status, ExitStatus::fatal);
    EXPECT_THAT(stop.records,
                ElementsAre("\a",
                            "***** Error: Incorrect covariance scaling factor",
                            "             CSCALE =   0.000000000000000     ",
                            ""));
}

TEST(NetworkFile, NamesMatchExactlyAndInBaseOrder) {
    const auto named = [](const Lines& names) {
        Table<Station, msta> stations;
        for (const std::string& name : names) {
            stations.push_back({name, {}});
        }
        return stations;
    };
    using testing::FieldsAre;
    // The result holds a name and its places in the first and second list. The first list sets the
    // order and keeps both its A, each paired with place 2. C stands twice in the second list and
    // gets its first place, 0.
    const CommonStations common = sortnet(named({"A", "b", "C", "A"}), named({"C", "B", "A", "C"}));
    EXPECT_THAT(std::vector(common.begin(), common.end()),
                ElementsAre(FieldsAre("A", 0, 2), FieldsAre("C", 2, 0), FieldsAre("A", 3, 2)));
}

TEST(NetworkFile, AStationRecordWidensOnlyWhereItMust) {
    const auto written = [](const DmsPosition& position) {
        return records_written_by([&](OutputFile& file) {
            write_station(file, {"A", position, 1.0}, {10, 3, 3, 4, 9, 5, 8, 3});
        });
    };
    EXPECT_THAT(
        written({{-37, 5, 1.5}, {-145, 59, 59.0}, -999.0}),
        ElementsAre(" A            -37  5  1.50000   -145 59 59.00000   -999.000      1.000"));
    // The minus of -30 minutes and that of -15 seconds each take one more column, which moves the
    // rest of the record to the right.
    EXPECT_THAT(
        written({{0, -30, 1.5}, {0, 0, -15.0}, 12345.0}),
        ElementsAre(" A              0 -30  1.50000      0  0 -15.00000    12345.000      1.000"));
    EXPECT_EQ(
        stop_taken_by([&] {
            // Name, latitude and longitude take 48 columns, and 1e30 with three decimals needs 35
            // more.
            written({{}, {}, 1e30});
        }).diagnostic,
        "out: cannot write the file: the coordinates of station \"A\" do not fit in 80 columns");
}

} // namespace
} // namespace vombri::test
