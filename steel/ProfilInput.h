#pragma once
// Loads and member of one buckling check of a steel profile.

// The input of the flexural and the lateral-torsional check.
class CProfilInput {
public:
    CProfilInput() = default;
    CProfilInput(bool fromOtherFace, double otherEnd, double force, double support, double span,
                 double length, double ecc)
        : eccentricityFromOtherFace(fromOtherFace), axialForceOtherEnd(otherEnd), axialForce(force),
          supportMoment(support), spanMoment(span), memberLength(length), eccentricity(ecc) {}

    bool eccentricityFromOtherFace = false; // e measured from the other side of the section
    double axialForceOtherEnd = 0.0;        // N_o, kN, compression
    double axialForce = 0.0;                // N, kN, compression, at the end under design
    double supportMoment = 0.0;             // M_s, kNm, zero or hogging (negative)
    double spanMoment = 0.0;                // M_f, kNm, positive
    double memberLength = 0.0;              // L, m
    double eccentricity = 0.0;              // e, mm, beyond the opposite face
};
