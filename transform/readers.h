#pragma once

#include "common/file_questions.h"
#include "common/network_file.h"
#include "transform/sizes.h"

#include <string>

namespace vombri::transform {

/// The first two records of both files.
struct BothHeadings {
    CountedHeading base;
    CountedHeading test;
};

/// Reads them; more than `max` stations in either file is a fatal exit.
BothHeadings read_headings(const ComparisonFiles& files);

/// All that PIRMOX takes from one network data file.
struct NetworkFile {
    Network network;
    Vector<max> hn;                 ///< each station's ellipsoidal minus second height, metres
    int nt = 0;                     ///< the tie count as written; only in the test network
    Table<std::string, ntmax> ties; ///< the tie records as text; only in the test network
};

/// Reads the base network from its first station record through its covariance rows. A scale
/// factor that is not positive is a fatal exit.
NetworkFile rdnet1(InputFile& file, const CountedHeading& heading);

/// The same for the test network, and its ties. More than `ntmax` are a fatal exit.
NetworkFile rdnet2(InputFile& file, const CountedHeading& heading);

} // namespace vombri::transform
