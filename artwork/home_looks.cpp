#include "artwork/artwork.h"

namespace artwork {

void add_home_looks(plat::LookBook&) {}

} // namespace artwork
