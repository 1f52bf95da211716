#pragma once

// The readers of the adjustment package's two files; docs/file-formats.md has their columns.
// Columns 2 and 3 of a line hold its record code, and a line with another code than those looked
// for is passed over.

#include "common/console.h"
#include "common/network_file.h"

#include <optional>
#include <string>

namespace vombri::datafile {

/// The package's names fill this many columns. They are kept as they stand, leading blanks too.
inline constexpr int package_name_width = 8;

/// What the adjusted-coordinate file holds.
struct Adjustment {
    Table<StationRecord, msta> stations; ///< each with both heights equal
    Covariance cov{3 * msta};            ///< elements that no line gave are 0
    std::optional<int> matrix_stations;  ///< how many stations precede the matrix; none without one
    bool has_surplus_lines = false;      ///< whether matrix lines remain after the last row
};

/// Reads the stations and their covariance, and announces the matrix on `console`.
///
/// More than `msta` stations, a name that no reader of network data files could take, and a matrix
/// that is incomplete or not of the type UPPER each stop the run.
Adjustment read_adjustment(InputFile& file, Console& console);

/// Two stations that an observation joined.
struct Tie {
    std::string tiefrom;
    std::string tieto;
};

using Ties = Table<Tie, mobs>;

/// Reads the ties of the observations file. More than `mobs` ties, or a name that no reader of
/// network data files could take, stops the run.
Ties read_ties(InputFile& file);

} // namespace vombri::datafile
