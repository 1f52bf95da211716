#pragma once

// The questions for the parameters of an analysis. Each is asked until its answer is valid.

#include "common/accuracy.h"
#include "common/dialogue.h"
#include "common/geodesy.h"
#include "common/quantiles.h"

#include <optional>

namespace vombri {

/// Asks for NAD27, NAD83 (the default) or the two values of another ellipsoid.
Ellipsoid ask_ellipsoid(const Dialogue& dialogue);

/// Which parts of a user-defined error limit a program asks for.
enum class LimitParts { constant_and_variable, variable_only };

/// Asks for the order of accuracy: 1st (the default), 2nd, 3rd or user-defined. None, after the
/// invalid-input message, when the dimension typed is not 1, 2 or 3: where the dialogue then goes
/// back to is the caller's choice.
std::optional<Accuracy> ask_accuracy(const Dialogue& dialogue, LimitParts parts);

struct EllipsoidAndAccuracy {
    Ellipsoid ellipsoid;
    Accuracy accuracy;
};

/// Asks for both, and for both again after a dimension that is not valid.
EllipsoidAndAccuracy ask_ellipsoid_and_accuracy(const Dialogue& dialogue, LimitParts parts);

/// Asks for a confidence level between 0 and 100 percent, 95 by default. One of 50 or less must
/// be confirmed.
Confidence ask_confidence(const Dialogue& dialogue);

} // namespace vombri
