// The desktop front end: SDL2 window, input, audio device and gallery folder.
namespace desktop {}
