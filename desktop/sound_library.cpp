#include "desktop/sound_library.h"

#include <alsa/asoundlib.h>

namespace desktop {

namespace {

void drop_message(const char*, int, const char*, int, const char*, ...) {}

} // namespace

// SDL loads the same shared library by its soname, so the handler set here is
// the one its calls report through.
void silence_sound_library_messages() { snd_lib_error_set_handler(&drop_message); }

} // namespace desktop
