#include "artwork/artwork.h"

namespace artwork {

void add_exam_looks(plat::LookBook&) {}

} // namespace artwork
