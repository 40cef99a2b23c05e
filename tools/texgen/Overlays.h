#pragma once
// Pictures drawn over something else, with transparency: the on-screen stick's ring and knob,
// and the blood splats of a catch, whose alpha is how thick the blood lies (a decal's cutout
// dries the thin edges first).
#include <filesystem>

namespace texgen {

// stick_ring.png, stick_knob.png, blood_splat_1.png, blood_splat_2.png, plus_badge.png and
// monster_sight.png (the frame of the monster's view).
bool WriteOverlays(const std::filesystem::path& folder);

}  // namespace texgen
