/*
 * Writes the listing of a strain comparison in fixed columns. A run calls `listinfo`,
 * `list_discrepancies` and `strnlis` in that order, as the stages of the computation are done. The
 * tables run in parallel: entry k of the discrepancies and of the results belongs to common
 * station k, so they need the order of `common` and at least as many entries. The number of
 * dimensions decides the size of the matrices and which parameter table follows, if any.
 */
#include "strain/listing.h"

#include "common/arithmetic.h"
#include "common/listing.h"
#include "common/text.h"

namespace vombri::strain {
namespace {

/// The start of a row: the number of `station`, and its name from `name_column` on.
Row station_row(const CommonStation& station, int name_column) {
    // Three columns hold station numbers up to 999. The name column is 11, 12 or 13, to stand
    // under the heading of its section.
    return Row()
        .integer({4, 6}, station_number(station))
        .text({name_column, name_column + name_width - 1}, station.cname);
}

// `start` is a station row for the base position and an empty row for the test position, which so
// stands below it without number and name.
Row position_row(Row start, const InputFile& file, const Position& position) {
    return start.text({23, 32}, file.name())
        .angle({35, 49}, sec2dms(position.lat))
        .angle({52, 67}, sec2dms(position.lon))
        .fixed({70, 77}, position.ellht, 3);
}

// The element headings must stay in step with `element_columns` in `list_matrices`, whose three
// fields go under exx, exy and exz.
void open_matrix_section(OutputFile& listing, int ndim) {
    constexpr std::string_view title = " Strain Matrices  (**** = undefined)";
    if (ndim == 1) {
        open_section(
            listing,
            41,
            {title, "", " Station    Station", " Number     Name               exx (ppm)"});
    } else if (ndim == 2) {
        open_section(listing,
                     58,
                     {title,
                      "",
                      " Station    Station            exx (ppm)        exy (ppm)",
                      " Number     Name               eyx (ppm)        eyy (ppm)"});
    } else {
        open_section(
            listing,
            75,
            {title,
             "",
             " Station    Station            exx (ppm)        exy (ppm)        exz (ppm)",
             " Number     Name               eyx (ppm)        eyy (ppm)        eyz (ppm)",
             "                               ezx (ppm)        ezy (ppm)        ezz (ppm)"});
    }
}

void list_matrices(OutputFile& listing, int ndim, const CommonStations& common,
                   const Results& results) {
    constexpr std::array<Columns, 3> element_columns{{{31, 39}, {48, 56}, {65, 73}}};
    open_matrix_section(listing, ndim);
    for (int k = 0; k < common.size(); ++k) {
        listing.write();
        for (int i = 0; i < ndim; ++i) {
            // The first row of a matrix carries the station's number and name; the others start
            // blank.
            Row row = i == 0 ? station_row(common[k], 13) : Row();
            for (int j = 0; j < ndim; ++j) {
                // Strain is a plain ratio here, and the factor makes it ppm: 2.5e-6 shows as 2.5.
                row.fixed(element_columns[j], results[k].strain.e(i, j) * million, 1);
            }
            listing.write(row);
        }
    }
}

std::string_view text_of(Mark mark) {
    if (mark == Mark::not_applicable) {
        return "N/A";
    }
    // A mark that is neither of the other two counts as a failure.
    return mark == Mark::pass ? "Pass" : "Fail***";
}

void list_parameters_2d(OutputFile& listing, const CommonStations& common, const Results& results) {
    open_section(listing,
                 77,
                 {" Strain Parameters  (**** = undefined)",
                  "",
                  " Station   Station      2D     Diff.           Major    Minor   Major",
                  " Number    Name        Spec     Rot.  Pass/     Axis     Axis    Az    Pass/",
                  "                      (ppm)   (urad)  Fail     (ppm)    (ppm)   (deg)  Fail"});
    for (int k = 0; k < common.size(); ++k) {
        // `test` must already hold ppm and microradians, as its values are printed without the
        // factor that the matrices need.
        const StrainTest& test = results[k].test;
        listing.write();
        listing.write(station_row(common[k], 12)
                          .integer({24, 26}, truncated(test.spec2d))
                          .fixed({30, 35}, test.rotation, 1)
                          .text({39, 46}, text_of(test.rotation_mark))
                          .fixed({47, 52}, test.major, 1)
                          .fixed({56, 61}, test.minor, 1)
                          .integer({66, 68}, test.azimuth)
                          .text({72, 79}, text_of(test.major_mark)));
    }
}

void list_parameters_3d(OutputFile& listing, const CommonStations& common, const Results& results) {
    open_section(listing,
                 51,
                 {"Station     Differential Rotation (x-y, x-z, y-z; rad)",
                  "            Length of Strain Ellipsoid Axes (str)",
                  "            Azimuth of Ellipsoid Axes (deg)",
                  "            Inclination of Ellipsoid Axes (deg)"});
    for (int k = 0; k < common.size(); ++k) {
        const auto& [rot, principal] = results[k].parameters;
        // The four rows of a station are filled side by side. Each starts with 10 columns, of the
        // number or of blanks, so that the 20-column fields after them line up at 11, 31 and 51.
        Row rotations = Row().integer(station_number(common[k]), 10);
        Row lengths(blanks(10));
        Row azimuths(blanks(10));
        Row inclinations(blanks(10));
        for (int i = 0; i < 3; ++i) {
            // The rotations are taken backwards: i = 0 prints `rot[2]` and i = 2 prints `rot[0]`.
            // This gives the order x-y, x-z, y-z that the heading promises.
            rotations.exponent(rot[2 - i], 20, 10);
            lengths.exponent(principal[i].ps, 20, 10);
            azimuths.integer(principal[i].iaz, 20);
            inclinations.integer(principal[i].inc, 20);
        }
        // The braces copy the rows, so they must be complete by now; the empty `Row()` sets the
        // station off from the one before.
        for (const Row& row : {Row(), rotations, lengths, azimuths, inclinations}) {
            listing.write(row);
        }
    }
}

} // namespace

void listinfo(const Settings& settings, const TiedNetwork& base, const TiedNetwork& test,
              const CommonStations& common) {
    const ComparisonFiles& files = settings.files;
    OutputFile& listing = files.listing;
    list_title(listing, glavup);
    list_networks(files, base.heading, test.heading);
    list_optional_file(listing, "Output Plot Data File : ", settings.pltfile);
    list_ellipsoid(listing, settings.ellipsoid);
    list_accuracy(listing, settings.accuracy);

    open_section(listing,
                 79,
                 {" Common Stations",
                  "",
                  " Station  Station     Network         Latitude         Longitude    Ell.Height",
                  " Number   Name        File             (D M S)          (D M S)         (m)"});
    // `ind1` and `ind2` index the station tables of their own networks, so a station may stand at
    // different places in the two.
    for (const CommonStation& station : common) {
        listing.write();
        listing.write(
            position_row(station_row(station, 11), files.base, base.stations[station.ind1].pos));
        listing.write(position_row(Row(), files.test, test.stations[station.ind2].pos));
    }
}

void list_discrepancies(OutputFile& listing, const CommonStations& common,
                        const Discrepancies& disc) {
    open_section(listing,
                 65,
                 {" Coordinate Discrepancies (Test - Base)",
                  "",
                  " Station    Station        dx (N)      dy (E)      dz (V)",
                  " Number     Name             (m)         (m)         (m)"});
    for (int k = 0; k < common.size(); ++k) {
        // Seven columns with four decimals hold -9.9999 to 99.9999 metres.
        const auto& [north, east, up] = disc[k].metres;
        listing.write();
        listing.write(station_row(common[k], 13)
                          .fixed({26, 32}, north, 4)
                          .fixed({38, 44}, east, 4)
                          .fixed({50, 56}, up, 4));
    }
}

void strnlis(OutputFile& listing, int ndim, const CommonStations& common, const Results& results) {
    list_matrices(listing, ndim, common, results);
    // One dimension has no parameter table; the matrix section is all that is written.
    if (ndim == 2) {
        list_parameters_2d(listing, common, results);
    } else if (ndim == 3) {
        list_parameters_3d(listing, common, results);
    }
}

} // namespace vombri::strain
