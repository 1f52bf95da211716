/*
 * Writes the inner state of the adjustment as text and recomputes one product for checking.
 * `debug` creates its own file, while `dbg` and `iter_output` append to one the caller has opened.
 * Matrices go out through `write_triangle`, one record per row, each one value longer than the
 * last.
 */
#include "transform/diagnostics.h"

#include "common/number_forms.h"
#include "common/row.h"
#include "common/stop.h"
#include "transform/topocentric.h"

#include <cmath>

namespace vombri::transform {
namespace {

std::string free_record(std::span<const double> values) {
    std::string record;
    for (const double value : values) {
        record += free_form(value);
    }
    return record;
}

void write_triangle(OutputFile& file, const std::string& title, const CoordinateMatrix& matrix) {
    file.write(title);
    for (int i = 0; i < matrix.rows(); ++i) {
        Coordinates row;
        for (int j = 0; j <= i; ++j) {
            row.push_back(matrix(i, j));
        }
        file.write(free_record(row));
    }
}

} // namespace

void debug(const std::string& name, std::span<const int> idx, const BothNetworks& x,
           const CoordinateMatrix& cx, const CoordinateMatrix& cxprime) {
    // The "x" makes the open fail when the file exists, so an earlier dump is not overwritten.
    Stream stream(std::fopen(name.c_str(), "wbx"));
    if (!stream) {
        throw io_failure(name + ": cannot create a new file of this name");
    }
    OutputFile file(std::move(stream), name);
    const int npts = static_cast<int>(idx.size());
    file.write("NPTS" + free_form(npts));
    file.write("NN  " + free_form(cx.rows()));
    file.write("NM  " + free_form(x.test.size() + x.base.size()));
    file.write();
    file.write("X");
    for (const Coordinates* half : {&x.test, &x.base}) {
        for (int k = 0; k < npts; ++k) {
            // `k` runs through `idx` and each half together, so `idx` needs one entry per station
            // in the same order. Positions are written counting from 1.
            file.write(free_form(idx[k] + 1) + free_record(components(of_station(*half, k))));
        }
    }
    file.write();
    write_triangle(file, "CX  (NN X NN)", cx);
    file.write();
    write_triangle(file, "CXPRIME  (NN X NN)", cxprime);
    file.close();
}

void dbg(OutputFile& file, const Geodetic& origin, std::span<const double> x,
         const CoordinateMatrix& cx, const CoordinateMatrix& cxprime) {
    file.write("rlat0" + free_form(origin.lat));
    file.write("rlon0" + free_form(origin.lon));
    file.write("ht0  " + free_form(origin.ellht));
    file.write(Row("x").text(free_form(static_cast<int>(x.size()))));
    file.write(free_record(x));
    write_triangle(file, "cx" + free_form(cx.rows()), cx);
    write_triangle(file, "cxprime" + free_form(cxprime.rows()), cxprime);
}

Vector<6 * max> comp_check(const CoordinateMatrix& p, const ConditionMatrix& bm,
                           const DesignMatrix& am, const Parameters& d) {
    // P A d is formed once as a vector, then multiplied by B'. The base half of the result is thus
    // simply `weighted` with its sign reversed.
    const Coordinates weighted = times(p, times(am, d));
    Vector<6 * max> out(bm.columns());
    for (int m = 0; m < bm.columns(); ++m) {
        for (int i = 0; i < bm.rows(); ++i) {
            out[m] += bm(i, m) * weighted[i];
        }
    }
    return out;
}

// Needs a `correction` without a singularity, as `dparam` is empty otherwise. The headings go to
// the console alone; the file gets just the rows.
void iter_output(Console& console, OutputFile& file, const Parameters& param,
                 const Correction& correction) {
    console.record();
    console.record("       Delta x         Adj. x            Var");
    for (int k = 0; k < parameter_count; ++k) {
        Row row;
        for (const double value : {correction.dparam[k],
                                   param[k] - neutral_value(k),
                                   std::sqrt(correction.qpar(k, k))}) {
            row.exponent(value * user_units(k, exact_seconds_per_radian), 15, 5);
        }
        file.write(row);
        console.record(row);
    }
}

} // namespace vombri::transform
