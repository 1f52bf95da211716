#pragma once

#include "common/table.h"

#include <array>
#include <cassert>

namespace vombri {

/// A matrix of up to `MaxRows` by `MaxColumns` reals in full storage, column by column; it
/// starts as zeros.
template <int MaxRows, int MaxColumns = MaxRows>
class Matrix {
public:
    Matrix() = default;

    Matrix(int rows, int columns) : rows_(rows), columns_(columns) {
        assert(0 <= rows && rows <= MaxRows && 0 <= columns && columns <= MaxColumns);
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    double& operator()(int i, int j) { return elements_[position(i, j)]; }
    double operator()(int i, int j) const { return elements_[position(i, j)]; }

private:
    int position(int i, int j) const {
        assert(0 <= i && i < rows_ && 0 <= j && j < columns_);
        return j * MaxRows + i;
    }

    std::array<double, MaxRows * MaxColumns> elements_{};
    int rows_ = MaxRows;
    int columns_ = MaxColumns;
};

/// A copy of column `j`.
template <int Rows, int Columns>
Vector<Rows> column_of(const Matrix<Rows, Columns>& a, int j) {
    Vector<Rows> column;
    for (int i = 0; i < a.rows(); ++i) {
        column.push_back(a(i, j));
    }
    return column;
}

/// A x, for an `x` as long as `a` has columns.
template <int Rows, int Columns>
Vector<Rows> times(const Matrix<Rows, Columns>& a, const Vector<Columns>& x) {
    Vector<Rows> product(a.rows());
    for (int j = 0; j < a.columns(); ++j) {
        for (int i = 0; i < a.rows(); ++i) {
            product[i] += a(i, j) * x[j];
        }
    }
    return product;
}

/// A' x, for an `x` as long as `a` has rows.
template <int Rows, int Columns>
Vector<Columns> transposed_times(const Matrix<Rows, Columns>& a, const Vector<Rows>& x) {
    Vector<Columns> product(a.columns());
    for (int j = 0; j < a.columns(); ++j) {
        for (int i = 0; i < a.rows(); ++i) {
            product[j] += a(i, j) * x[i];
        }
    }
    return product;
}

/// x' y, for two vectors of one length.
template <int Capacity>
double dot(const Vector<Capacity>& x, const Vector<Capacity>& y) {
    double sum = 0.0;
    for (int i = 0; i < x.size(); ++i) {
        sum += x[i] * y[i];
    }
    return sum;
}

} // namespace vombri
