#pragma once

// The records of the network data file, one function each; docs/file-formats.md has the format.
// Every read begins on a new line, and a record that cannot be read stops the run with exit
// status 4.

#include "common/angles.h"
#include "common/network.h"
#include "common/row.h"
#include "common/text_file.h"

#include <string>
#include <string_view>

namespace vombri {

std::string read_header(InputFile& file);

/// The first two records.
struct CountedHeading {
    Heading heading;
    int nsta = 0; ///< number of station records, as written: it may be negative or too large
};

/// Reads the station-count record that follows `header`. The fixed station is the ten columns after
/// the count, blanks inside them included.
CountedHeading read_station_count(InputFile& file, std::string header);

/// Reads both records. More than `msta` stations are a fatal exit.
CountedHeading read_heading(InputFile& file);

/// A position as files and listings give it.
struct DmsPosition {
    Dms lat;
    Dms lon;
    double ellht = 0.0; ///< ellipsoidal height, metres
};

Geodetic to_radians(const DmsPosition& position);
DmsPosition to_dms(const Geodetic& position);

/// The three fields of an angle as they were written.
struct AngleFields {
    std::string_view degrees;
    std::string_view minutes;
    std::string_view seconds;
};

/// The "latitude" or "longitude" (`what`) in these fields of the current line. With 0 degrees, a
/// minus on any field, "-0" too, makes the angle negative.
Dms read_angle(const InputFile& file, const AngleFields& fields, const std::string& what,
               int implied_decimals = 0);

/// A station record.
struct StationRecord {
    std::string name;
    DmsPosition position;
    double ht2 = 0.0; ///< second height, metres
};

/// Whether a reader needs the second height of a station.
enum class SecondHeight { ignored, required };

StationRecord read_station(InputFile& file, SecondHeight second_height);

/// The words in which a program refuses a scale factor.
struct ScaleRefusal {
    std::string_view error;
    std::string_view value_label;
};

/// Reads the scale record, `cscale`, and then the covariance rows of the stations that `network`
/// holds, multiplied by it. A scale factor that is not positive is a fatal exit with `refusal`.
void read_covariance(InputFile& file, const ScaleRefusal& refusal, Network& network);

/// Passes over the scale record, whatever it holds, and the covariance rows of `nsta` stations,
/// which must still be numbers.
void skip_covariance(InputFile& file, int nsta);

/// The tie-count record, as written: it may be negative or too large.
int read_tie_count(InputFile& file);

/// An observation-tie record as text.
std::string_view read_tie_text(InputFile& file);

/// An observation-tie record.
struct TieRecord {
    int tietyp = 0;      ///< code of the kind of observation
    std::string tiefrom; ///< name of the station at one end
    std::string tieto;   ///< and at the other
};

TieRecord read_tie(InputFile& file);

/// Reads a network from its header through its covariance rows. More than `msta` stations, or a
/// scale factor that is not positive, is a fatal exit.
Network rdnet(InputFile& file);

/// Writes a header record, which listings repeat as it is.
void write_header(OutputFile& file, std::string_view header);

/// The columns of a writer's station records: the width of each field, and the blanks that stand
/// before the latitude, the longitude and each height.
struct StationLayout {
    int name = 0;
    int gap = 0;
    int lat_degrees = 0;
    int lon_degrees = 0;
    int seconds = 0;
    int second_decimals = 0;
    int height = 0;
    int height_decimals = 0;
};

/// Writes a station record. A number that needs more room widens its field; a record that no
/// reader could take even so stops the run as a failed write.
void write_station(OutputFile& file, const StationRecord& station, const StationLayout& layout);

/// Writes the lower triangle of `cov` for `nsta` stations: each row on new lines, four to a line.
template <typename Matrix>
void write_covariance(OutputFile& file, const Matrix& cov, int nsta) {
    constexpr int per_line = 4;
    for (int i = 0; i < 3 * nsta; ++i) {
        for (int first = 0; first <= i; first += per_line) {
            Row line;
            for (int j = first; j <= i && j < first + per_line; ++j) {
                line.exponent(cov(i, j), 19, 10);
            }
            file.write(line);
        }
    }
}

} // namespace vombri
