#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vombri {

/// What a listing calls an ellipsoid or an order of accuracy that the user typed in.
inline constexpr std::string_view user_defined = "User Defined";

/// An accuracy specification: a 95 % error limit that grows with the distance.
struct Accuracy {
    std::string ordname;           ///< order of accuracy: "1st", "2nd", "3rd" or `user_defined`
    std::optional<double> const95; ///< constant part, metres; none where it was not asked for
    double varppm95 = 0.0;         ///< variable part, ppm of the distance
    int etype = 2;                 ///< dimension for which the limit is stated: 1, 2 or 3
};

/// The constant part reduced to one sigma, in metres.
double sigc(const Accuracy& accuracy);

/// The variable part reduced to one sigma, in ppm.
double sigv(const Accuracy& accuracy);

/// The variable part as a 2D 95 % limit, in ppm.
double spec2d(const Accuracy& accuracy);

/// The error allowed over `distance` metres at the scale factor `k`, in metres.
double allowed_error(const Accuracy& accuracy, double distance, double k);

} // namespace vombri
