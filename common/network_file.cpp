/*
 * Turns the records of a network data file into stations, covariances and ties, and writes header
 * and station records. The readers share the position in the InputFile, so they must be called in
 * the order of the records: header, station count, stations, scale factor, covariance rows, as
 * rdnet does. Angles travel as degrees, minutes and seconds in a StationRecord and become radians
 * when rdnet stores the station.
 */
#include "common/network_file.h"

#include "common/number_forms.h"
#include "common/parse.h"
#include "common/stop.h"
#include "common/text.h"

#include <cmath>
#include <utility>

namespace vombri {
namespace {

constexpr std::string_view scale_record = "the covariance scale factor";

/// The next of `values`, for which as many further lines are read as it takes.
std::string_view next_value(InputFile& file, FreeForm& values, std::string_view expected) {
    std::string_view text = values.next();
    // Blank lines are passed over, since they leave no value either. A fresh FreeForm holds
    // nothing, so its first value comes from a new line.
    while (text.empty()) {
        values.continue_on(file.line(expected));
        text = values.next();
    }
    return text;
}

/// Hands each element (i, j) of the covariance rows of `nsta` stations to `take`.
template <typename Take>
void read_covariance_rows(InputFile& file, int nsta, Take take) {
    for (int i = 0; i < 3 * nsta; ++i) {
        const std::string expected = "a value of covariance row " + std::to_string(i + 1);
        // A new FreeForm for each row drops what is left on the previous row's last line. Row i
        // has i + 1 values: two stations give 6 rows and 21 values.
        FreeForm values;
        for (int j = 0; j <= i; ++j) {
            take(i, j, file.real(next_value(file, values, expected), expected));
        }
    }
}

Dms read_free_angle(const InputFile& file, FreeForm& values, const std::string& what) {
    // The braces matter: a braced list is evaluated from left to right, so the calls yield
    // degrees, minutes and seconds in that order, which plain function arguments would not
    // guarantee.
    return read_angle(file, {values.next(), values.next(), values.next()}, what);
}

std::string take_name(std::string_view& text) {
    // The whole word leaves `text`, though at most ten characters are kept, so the tail of a long
    // name is not taken for the next field.
    return std::string(take_word(text).substr(0, name_width));
}

void add_angle(Row& row, const Dms& angle, int degree_width, const StationLayout& layout) {
    row.skip(layout.gap)
        .separated(std::to_string(angle.degrees), degree_width)
        .separated(std::to_string(angle.minutes), 3)
        .separated(fixed_text(angle.seconds, layout.second_decimals), layout.seconds);
}

} // namespace

std::string read_header(InputFile& file) {
    return std::string(file.record("the header record"));
}

CountedHeading read_station_count(InputFile& file, std::string header) {
    std::string_view record = file.record("the station count");
    const int nsta = file.integer(FreeForm(record).next(), "the station count");
    // The count still stands at the front of `record` and must go before the name is cut out.
    take_word(record);
    const std::string fixsta(cut_to(without_leading_blanks(record), name_width));
    return {.heading = {std::move(header), fixsta}, .nsta = nsta};
}

CountedHeading read_heading(InputFile& file) {
    CountedHeading counted = read_station_count(file, read_header(file));
    // A negative count passes: the station loop in rdnet then does not run and the network stays
    // empty.
    if (counted.nsta > msta) {
        throw too_many_stations(counted.nsta, msta);
    }
    return counted;
}

Geodetic to_radians(const DmsPosition& position) {
    return {dms2rad(position.lat), dms2rad(position.lon), position.ellht};
}

DmsPosition to_dms(const Geodetic& position) {
    return {rad2dms(position.lat), rad2dms(position.lon), position.ellht};
}

Dms read_angle(const InputFile& file, const AngleFields& fields, const std::string& what,
               int implied_decimals) {
    const Dms angle{file.integer(fields.degrees, "degrees of " + what),
                    file.integer(fields.minutes, "minutes of " + what),
                    file.real(fields.seconds, "seconds of " + what, implied_decimals)};
    // An integer 0 carries no sign, so the minus of "-0 30 15" has to be found in the text, as the
    // first character of a field. With -12 degrees the angle is returned as read.
    const bool has_minus = fields.degrees.starts_with('-') || fields.minutes.starts_with('-') ||
                           fields.seconds.starts_with('-');
    return angle.degrees == 0 && has_minus ? made_negative(angle) : angle;
}

StationRecord read_station(InputFile& file, SecondHeight second_height) {
    const std::string_view record = file.record("a station record");
    std::string_view rest = record;
    StationRecord station;
    station.name = take_name(rest);
    if (trimmed(rest).empty()) {
        file.fail("a station name and its coordinates", record);
    }
    FreeForm values(rest);
    station.position.lat = read_free_angle(file, values, "latitude");
    station.position.lon = read_free_angle(file, values, "longitude");
    station.position.ellht = file.real(values.next(), "the ellipsoidal height");
    // Otherwise ht2 stays 0 and whatever follows the ellipsoidal height is not looked at.
    if (second_height == SecondHeight::required) {
        station.ht2 = file.real(values.next(), "the second height");
    }
    return station;
}

void read_covariance(InputFile& file, const ScaleRefusal& refusal, Network& network) {
    FreeForm values;
    const double cscale = file.real(next_value(file, values, scale_record), scale_record);
    if (cscale <= 0.0) {
        throw fatal_exit(
            {std::string(refusal.error), std::string(refusal.value_label) + free_form(cscale)});
    }
    // The stations must already be in `network`: their number sets both the size of the matrix and
    // how many values are read.
    const int nsta = network.stations.size();
    network.cov.resize(3 * nsta);
    // Only elements with j <= i arrive. With a scale factor of 2, a value of 0.5 is stored as 1.0.
    read_covariance_rows(
        file, nsta, [&](int i, int j, double value) { network.cov(i, j) = value * cscale; });
}

void skip_covariance(InputFile& file, int nsta) {
    file.line(scale_record);
    read_covariance_rows(file, nsta, [](int, int, double) {});
}

int read_tie_count(InputFile& file) {
    constexpr std::string_view expected = "the tie count";
    FreeForm values;
    return file.integer(next_value(file, values, expected), expected);
}

std::string_view read_tie_text(InputFile& file) {
    return file.record("an observation tie");
}

TieRecord read_tie(InputFile& file) {
    const std::string_view record = read_tie_text(file);
    std::string_view rest = record;
    const std::string_view type = take_word(rest);
    // These initialisers run in order, so the first name goes to tiefrom. If either name is
    // missing, tieto is empty, and one test covers both.
    TieRecord tie{.tiefrom = take_name(rest), .tieto = take_name(rest)};
    if (tie.tieto.empty()) {
        file.fail("a tie type and two station names", record);
    }
    tie.tietyp = file.integer(FreeForm(type).next(), "the tie type");
    return tie;
}

Network rdnet(InputFile& file) {
    const auto [heading, nsta] = read_heading(file);
    Network network;
    network.heading = heading;
    for (int i = 0; i < nsta; ++i) {
        const StationRecord station = read_station(file, SecondHeight::ignored);
        network.stations.push_back({station.name, to_radians(station.position)});
    }
    read_covariance(file,
                    {"***** Error: Incorrect covariance scaling factor", "             CSCALE ="},
                    network);
    return network;
}

void write_header(OutputFile& file, std::string_view header) {
    file.write(Row().text(header, record_width));
}

void write_station(OutputFile& file, const StationRecord& station, const StationLayout& layout) {
    const auto& [lat, lon, ellht] = station.position;
    Row row;
    row.skip(1).text(station.name, layout.name);
    add_angle(row, lat, layout.lat_degrees, layout);
    add_angle(row, lon, layout.lon_degrees, layout);
    for (const double height : {ellht, station.ht2}) {
        row.skip(layout.gap).separated(fixed_text(height, layout.height_decimals), layout.height);
    }
    // One sum tests four numbers, as an infinity or NaN in any of them carries through. The test
    // is on the numbers because fixed_text returns an empty text for such values.
    const bool is_finite = std::isfinite(lat.seconds + lon.seconds + ellht + station.ht2);
    if (!is_finite || std::ssize(std::string_view(row)) > record_width) {
        file.fail("the coordinates of station " + in_quotes(trimmed(station.name)) +
                  " do not fit in 80 columns");
    }
    file.write(row);
}

} // namespace vombri
