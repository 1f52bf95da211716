#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <optional>
#include <span>

namespace vombri {

/// How a square matrix lies in a flat array.
enum class Kind {
    general,   ///< every element, column after column
    symmetric, ///< packed: the lower triangle row after row, which is the upper one by columns
    diagonal,  ///< the diagonal alone
};

/// Length of a packed symmetric matrix of order `n`; also where its row `n` begins.
constexpr int packed_size(int n) {
    return n * (n + 1) / 2;
}

/// Position of element (i, j) in packed symmetric storage.
constexpr int loc(int i, int j) {
    return packed_size(std::max(i, j)) + std::min(i, j);
}

/// Position of element (i, j) of a matrix of order `n`; none where `kind` does not store it.
constexpr std::optional<int> loc(int i, int j, int n, Kind kind) {
    if (kind == Kind::general) {
        return j * n + i;
    }
    if (kind == Kind::symmetric) {
        return loc(i, j);
    }
    return i == j ? std::optional(i) : std::nullopt;
}

/// A symmetric matrix of order up to `MaxOrder` in packed storage; it starts as zeros.
template <int MaxOrder>
class SymmetricMatrix {
public:
    explicit SymmetricMatrix(int order = 0) { resize(order); }

    int order() const { return order_; }

    /// Changes the order. The elements stay where they are, since no row depends on the order.
    void resize(int order) {
        assert(0 <= order && order <= MaxOrder);
        order_ = order;
    }

    double& operator()(int i, int j) { return elements_[position(i, j)]; }
    double operator()(int i, int j) const { return elements_[position(i, j)]; }

    std::span<double> packed() { return std::span(elements_).first(packed_size(order_)); }

private:
    int position(int i, int j) const {
        assert(std::min(i, j) >= 0 && std::max(i, j) < order_);
        return loc(i, j);
    }

    std::array<double, packed_size(MaxOrder)> elements_{};
    int order_ = 0;
};

/// Error code of `dmfsd` and `dsinv`: the matrix is not positive definite, or its order is below 1.
inline constexpr int not_positive_definite = -1;

/// Cholesky factorisation S = T' T in place; `s` is packed, of order `n`, and T(k, i) takes the
/// place of S(i, k). Returns
/// - 0 on success;
/// - `not_positive_definite`, with `s` partly overwritten;
/// - k > 0, with a complete factor, when pivot k is the first after pivot 0 that has lost its
///   significance: it is positive but not above `tolerance` times its diagonal element.
int dmfsd(std::span<double> s, int n, float tolerance);

/// Inverse of a packed positive-definite matrix in place. Returns the error code of `dmfsd`; the
/// inverse is complete unless that is negative.
int dsinv(std::span<double> s, int n, float tolerance);

} // namespace vombri
