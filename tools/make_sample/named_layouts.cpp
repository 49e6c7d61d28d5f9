#include "tools/make_sample/named_layouts.h"

namespace virelap::sample {

namespace {

// A hilly anticlockwise circuit: a long main straight, a fast sweeper into an
// esse, a tight hairpin at the top of the hill and a long run back down.
CircuitLayout Ridgeway() {
    CircuitLayout c;
    c.Name = "ridgeway";
    c.FileStem = "RIDGEWAY";
    c.Archive = true;
    c.Elements = {Straight(600), Arc(60, 90),   Straight(349), Arc(120, 60),
                  Arc(80, -45),  Straight(729), Arc(45, 135),  Straight(878),
                  Arc(150, -30), Arc(90, 90),   Straight(350), Arc(70, 60)};
    c.TraceDLats = {-14.0, -6.5, -3.0, 0.0, 3.0, 6.5, 12.0};
    c.HalfWidth = 6.5;
    c.Hills = {{14.0, 1, 0.3}, {4.0, 3, 1.9}};
    c.BankPerCurvature = 4.0;
    c.PitSide = -1.0;
    c.RecordCount = 3000;
    return c;
}

// A flat clockwise street circuit along a quay, narrower, with the pits on
// the max side of a short main straight.
CircuitLayout Harbour() {
    CircuitLayout c;
    c.Name = "harbour";
    c.FileStem = "HARBOUR";
    c.Archive = false;
    c.StartX = 250.0;
    c.StartY = -120.0;
    c.StartHeading = 90.0;
    c.Elements = {Straight(341), Arc(35, -90),  Straight(192),  Arc(60, -90),
                  Arc(50, 75),   Straight(200), Arc(100, -120), Straight(240),
                  Arc(45, -90),  Arc(140, 45),  Straight(150),  Arc(80, -90)};
    c.TraceDLats = {-11.0, -7.0, -5.0, -2.5, 0.0, 2.5, 5.0, 7.0, 10.0};
    c.HalfWidth = 5.0;
    c.Hills = {{1.5, 1, 2.2}, {0.6, 2, 0.4}};
    c.BankPerCurvature = 2.0;
    c.PitSide = 1.0;
    c.RecordCount = 2000;
    return c;
}

}  // namespace

const std::vector<CircuitLayout>& NamedLayouts() {
    static const std::vector<CircuitLayout> layouts = {Ridgeway(), Harbour()};
    return layouts;
}

const CircuitLayout* FindLayout(std::string_view name) {
    for (const CircuitLayout& layout : NamedLayouts()) {
        if (layout.Name == name) return &layout;
    }
    return nullptr;
}

}  // namespace virelap::sample
