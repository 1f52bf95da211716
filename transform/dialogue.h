#pragma once

#include "common/file_questions.h"
#include "common/parameter_questions.h"
#include "common/program.h"
#include "transform/parameters.h"
#include "transform/sizes.h"

#include <optional>

namespace vombri::transform {

inline constexpr Program pirmox{.name = "PIRMOX",
                                .title = " PIRMOX:  Network Helmert (Datum) Tranformation",
                                .completion = "PIRMOX Finished",
                                .station_limit = max,
                                .observation_limit = ntmax};

/// What the user has chosen for this run.
struct Settings {
    ComparisonFiles files;
    OutputFile* xfmfile = nullptr; ///< the transformed data file; null when none is wanted
    Ellipsoid ellipsoid;
    Confidence confidence;
    std::optional<Constraints> constr; ///< the constraints as typed; none when all are free
};

/// Asks PIRMOX's questions and opens its files.
Settings dialogue(Console& console, OpenFiles& open_files);

} // namespace vombri::transform
