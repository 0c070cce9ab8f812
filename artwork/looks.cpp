/*
 * Gives the three look functions empty bodies, which add nothing.
 */
#include "artwork/artwork.h"

namespace artwork {

void add_common_looks(plat::LookBook&) {}
void add_home_looks(plat::LookBook&) {}
void add_exam_looks(plat::LookBook&) {}

} // namespace artwork
