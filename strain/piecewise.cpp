#include "strain/piecewise.h"

#include <algorithm>
#include <cstdlib>

namespace vombri::strain {
namespace {

static_assert(Model::radius == 0.0, "neighbours are chosen by their ties alone");

constexpr std::array<int, 6> counted_tie_types{1, 2, 3, 14, 91, 95};

/// The common station that `tie` makes a neighbour of common station `i`, if any.
std::optional<int> neighbour_by(const Tie& tie, const CommonStations& common, int i) {
    const int station = common[i].ind1;
    if ((tie.from != station && tie.to != station) ||
        std::ranges::count(counted_tie_types, std::abs(tie.type)) == 0) {
        return std::nullopt;
    }
    const std::optional<int> other_end = tie.from == station ? tie.to : tie.from;
    for (int j = 0; j < common.size(); ++j) {
        if (common[j].ind1 == other_end) {
            return j;
        }
    }
    return std::nullopt;
}

/// A station with the neighbours entered so far.
struct Group {
    /// The members, the station itself first. It can be among them twice: see `pwlnor`.
    Table<int, msta + 1> nbr;

    Normals normals;
};

/// Enters common station `j` into the `group` of station `i`, unless it is a member already. The
/// first neighbour is entered without that test, even when it is the station itself.
void pwlnor(Group& group, int i, int j, const Match& match, const Discrepancies& disc) {
    const int nstie = group.nbr.size();
    if (nstie > 1 && std::ranges::count(group.nbr, j) > 0) {
        return;
    }
    group.nbr.push_back(j);

    const int ndim = group.normals.ru.columns();
    Vector<4> a{1.0};
    for (const double d :
         model_coordinates(position_difference(match.cpos[j], match.cpos[i]), ndim)) {
        a.push_back(d);
    }
    add_equation(group.normals, a, model_coordinates(disc[j].arc, ndim));
}

/// The gradients among the `coefficients`; each column holds a constant and then the gradients.
Strain pwlstr(const SmallMatrix& coefficients) {
    const int ndim = coefficients.columns();
    Strain strain;
    for (int k = 0; k < ndim; ++k) {
        for (int l = 0; l < ndim; ++l) {
            strain.e(k, l) = coefficients(l + 1, k);
        }
    }
    return strain;
}

/// The strain at common station `i`, still in seconds of arc.
Strain fit_at(int i, int ndim, const Match& match, const Discrepancies& disc) {
    const int npar = ndim + 1;
    Group group{.nbr = {}, .normals = empty_normals(npar, ndim)};
    pwlnor(group, i, i, match, disc);
    for (const Tie& tie : match.itie) {
        if (const std::optional<int> j = neighbour_by(tie, match.common, i)) {
            pwlnor(group, i, *j, match, disc);
        }
    }
    if (group.nbr.size() < npar) {
        return undefined_strain(Outcome::insufficient_ties);
    }
    const std::optional<SmallMatrix> coefficients = solve(group.normals);
    return coefficients ? pwlstr(*coefficients) : undefined_strain(Outcome::singular_normals);
}

} // namespace

Strains pwl(const Ellipsoid& ellipsoid, const Model& model, const Match& match,
            const Discrepancies& disc) {
    Strains strains;
    for (int i = 0; i < match.common.size(); ++i) {
        const Strain in_seconds = fit_at(i, model.ndim, match, disc);
        strains.push_back(strlg(ellipsoid, match.cpos[i], model.ndim, in_seconds));
    }
    return strains;
}

} // namespace vombri::strain
