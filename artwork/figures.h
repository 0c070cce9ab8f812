#pragma once
// The figures that questions draw beside their text (a rectangle with its
// sides named, an angle, a clock, a pencil over a ruler...). A question names
// its figure by a kind and its arguments, as text; this is the one place that
// knows the kinds:
//   rect <length> <width>         a rectangle, its sides named in cm
//   square <side>                 a square, one side named in cm
//   triangle <a> <b> <base>       a triangle on its base, its sides named in cm
//   angle <degrees>               two rays from one point, the angle marked
//   polygon <sides>               a regular polygon of 3 to 12 sides
//   clock <hour> <minute>         a clock face with its two hands
//   ruler [<from>] <to>           a pencil from one mark (0 if not given) to another of a cm ruler
//   scale <max> <value>           a dial scale in kg from 0 to max, its needle at value
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/drawing.h"

namespace artwork {

// Null when the kind is not one of the above or its arguments do not fit it
// (a count of arguments, a number out of range, sides that make no triangle).
std::shared_ptr<const plat::Drawing> figure_drawing(std::string_view kind, const std::vector<std::string>& args);

// The same from one line of words: "clock 3 45".
std::shared_ptr<const plat::Drawing> figure_drawing(std::string_view line);

} // namespace artwork
