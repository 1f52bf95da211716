/*
 * Lays out the results as fixed-column text, one function for each section. The functions compute
 * nothing: they open a section with its headings, then write rows whose column ranges have to line
 * up with those headings. Rows shared by several tables come from the helpers at the top. Tables
 * with a row per station pair entry `k` of the results with entry `k` of the common stations, so
 * both must be in the same order.
 */
#include "difference/listing.h"

#include "common/listing.h"
#include "common/row.h"
#include "common/text.h"

namespace vombri::difference {
namespace {

// Columns after 41 stay free, so that a caller can append further fields to the same row. The
// values take 7 columns with 4 decimals, which leaves two places before the point: -1.2345 just
// fits.
Row components_row(std::string_view name, const Local& values) {
    return Row()
        .text({2, 11}, name)
        .fixed({15, 21}, values.north, 4)
        .fixed({25, 31}, values.east, 4)
        .fixed({35, 41}, values.up, 4);
}

// The five values follow the order set by `quantities`, one every 11 columns from column 12 on. A
// label has to end before that column; "St.Dev" takes six places.
Row quantities_row(std::string_view label, const Quantities& values) {
    return Row(label)
        .fixed({12, 18}, values[0], 4)
        .fixed({23, 29}, values[1], 4)
        .fixed({34, 40}, values[2], 4)
        .fixed({45, 51}, values[3], 4)
        .fixed({56, 62}, values[4], 4);
}

// One computed value is held against two critical values, so it is printed once and followed by
// two pairs of limit and verdict. Callers check `was_made` first, since the row has no form for a
// test that was not made.
Row chi_square_row(std::string_view name, const ChiSquareTest& test) {
    return Row()
        .text({2, 11}, name)
        .fixed({16, 22}, test.form.q, 3)
        .fixed({31, 37}, test.out_of_context.critical_value, 3)
        .text({45, 52}, mark(test.out_of_context.passed))
        .fixed({57, 63}, test.in_context.critical_value, 3)
        .text({71, 78}, mark(test.in_context.passed));
}

} // namespace

void listinfo(const Settings& settings, const Network& base, const Network& test,
              const CommonStations& common) {
    OutputFile& listing = settings.files.listing;
    // The shared `sublek` is a constant, so the indent is changed on a copy that serves this title
    // alone.
    Program as_listed = sublek;
    as_listed.version_indent = 11;
    list_title(listing, as_listed);
    list_networks(settings.files, base.heading, test.heading);
    list_ellipsoid(listing, settings.ellipsoid);
    list_accuracy(listing, settings.accuracy);
    listing.write();
    listing.write(confidence_row("Statistical Confidence Level: ", settings.confidence));
    list_common_stations(settings.files, base, test, common);
}

void list_discrepancies(OutputFile& listing, const CommonStations& common,
                        const Discrepancies& discrepancies) {
    open_section(listing,
                 64,
                 {" Coordinate Discrepancies (Test - Base)",
                  "",
                  "               dx (N)    dy (E)    dz (V)       2D         3D",
                  " Station       +/-std    +/-std    +/-std     Vector     Vector",
                  "                 (m)       (m)       (m)        (m)        (m)"});
    for (int k = 0; k < common.size(); ++k) {
        const Discrepancy& station = discrepancies.stations[k];
        listing.write();
        // Each station takes two lines: the discrepancies, then their standard deviations directly
        // below. The 2D and 3D lengths are appended to the first line only, as no deviation is
        // computed for them.
        listing.write(components_row(common[k].cname, station.dx)
                          .fixed({46, 52}, station.dx2d, 4)
                          .fixed({57, 63}, station.dx3d, 4));
        listing.write(components_row("", station.sigma));
    }
}

void list_means(OutputFile& listing, const Means& means) {
    open_section(listing,
                 76,
                 {" Mean and Standard Deviation of Coordinate Discrepancies",
                  blanks(66) + "Length of",
                  blanks(66) + "Vector of",
                  "            dx (m)     dy (m)     dz (m)     2D (m)     3D (m)    Means (m)"});
    // The length of the mean vector is a single figure with no deviation of its own, so only the
    // first row reaches the sixth column.
    listing.write(quantities_row("Mean", means.mean).fixed({68, 74}, means.length_of_means, 4));
    listing.write(quantities_row("St.Dev", means.standard_deviation));
}

void list_maxima(OutputFile& listing, const CommonStations& common, const Maxima& maxima) {
    // Each field ends where the heading of its quantity ends, for example column 21 for dx and 33
    // for dy. As every row prints one value, the values step down to the right.
    constexpr std::array<Columns, quantity_count> staircase{
        {{12, 21}, {22, 33}, {34, 45}, {46, 57}, {58, 69}}};
    open_section_below(listing,
                       3,
                       70,
                       {"Maximum Coordinate Discrepancies",
                        "",
                        "  Station      dx (m)      dy (m)      dz (m)      2D (m)      3D (m)"});
    for (int q = 0; q < quantity_count; ++q) {
        // `station` is a position among the common stations, not in either network. The same
        // station can appear in several rows when it has the maximum of several quantities.
        const auto& [station, value] = maxima[q];
        listing.write(Row().text({2, 11}, common[station].cname).fixed(staircase[q], value, 4));
    }
}

void list_specification_tests(OutputFile& listing, const CommonStations& common,
                              const SpecificationTests& tests) {
    open_section(listing,
                 79,
                 {" Comparison of Coordinate Discrepancies with Specifications",
                  "",
                  " Station     Dist. From     2D      2D                 3D      3D",
                  "             Fixed Sta.    Error   Specs  Pass/Fail   Error   Specs  Pass/Fail",
                  "                (m)         (m)     (m)                (m)     (m)"});
    for (int k = 0; k < common.size(); ++k) {
        // The 2D and 3D errors each have their own limit and verdict, so a station can pass one
        // and fail the other.
        const auto& [dist, horizontal, spatial] = tests[k];
        listing.write();
        listing.write(Row()
                          .text({2, 11}, common[k].cname)
                          .fixed({13, 23}, dist, 4)
                          .fixed({27, 32}, horizontal.error, 4)
                          .fixed({35, 40}, horizontal.limit, 4)
                          .text({45, 52}, mark(horizontal.passed))
                          .fixed({54, 59}, spatial.error, 4)
                          .fixed({62, 67}, spatial.limit, 4)
                          .text({72, 79}, mark(spatial.passed)));
    }
}

void list_station_tests(OutputFile& listing, const CommonStations& common,
                        const StationTests& tests) {
    open_section(listing,
                 78,
                 {" Chi-Square Tests of Station Coordinate Discrepancies",
                  "",
                  " Station       Computed       Out-of-Context Test         In-Context Test",
                  "              Chi-Square     Chi-Square   Pass/Fail    Chi-Square   Pass/Fail"});
    for (int k = 0; k < common.size(); ++k) {
        // The blank line is written inside the condition, so that a skipped station leaves no gap
        // in the table.
        if (was_made(tests[k])) {
            listing.write();
            listing.write(chi_square_row(common[k].cname, tests[k]));
        }
    }
}

void list_set_tests(OutputFile& listing, const SetTests& tests) {
    open_section(listing,
                 78,
                 {" Chi-Square Tests of Coordinate Discrepancy Sets",
                  "",
                  " Element       Computed       Out-of-Context Test         In-Context Test",
                  " Tested       Chi-Square     Chi-Square   Pass/Fail    Chi-Square   Pass/Fail"});
    for (const auto& [set, test] : tests) {
        listing.write();
        // Unlike in the station table, an untested set keeps a row, so its label without figures
        // shows that the test is absent.
        listing.write(was_made(test) ? chi_square_row(set.label, test)
                                     : Row().text({2, 10}, set.label));
    }
}

} // namespace vombri::difference
