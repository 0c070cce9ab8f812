#pragma once
// The sound library under SDL writes its own error lines to the terminal when
// a machine has no sound card; the app says that once, in its own words.
namespace desktop {

void silence_sound_library_messages();

} // namespace desktop
