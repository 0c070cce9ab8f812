#include "artwork/artwork.h"

namespace artwork {

void add_question_looks(plat::LookBook&) {}

} // namespace artwork
