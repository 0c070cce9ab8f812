#include "artwork/artwork.h"

namespace artwork {

void add_common_looks(plat::LookBook&) {}

} // namespace artwork
