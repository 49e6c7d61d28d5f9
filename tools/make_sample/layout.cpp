/*
 * Makes the two kinds of layout element, each with the other kind's measures left at zero.
 */
#include "tools/make_sample/layout.h"

namespace virelap::sample {

LayoutElement Straight(double metres) {
    return {LayoutElement::Kind::Straight, metres, 0.0, 0.0};
}

LayoutElement Arc(double radiusMetres, double degrees) {
    return {LayoutElement::Kind::Arc, 0.0, radiusMetres, degrees};
}

}  // namespace virelap::sample
